/*
 * Declares a tone player that queues samples in pending_ and feeds them to an audio sink, which is
 * opened when the first tone or pause is requested.
 */
#pragma once

#include "Tone.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <memory>

class QAudioSink;
class QIODevice;
class QTimer;

namespace myovera {

// Sine tones through Qt Multimedia. Stays silent where no audio output exists.
class AudioTone final : public QObject, public Tone {
    Q_OBJECT
public:
    explicit AudioTone(QObject* parent = nullptr);
    ~AudioTone() override;

    void play(int frequencyHz, int durationMs) override;
    void pause(int durationMs) override;
    void beep() override;
    void drain(int maxMs) override;

private:
    bool ensureSink();
    void feed();

    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    // Belongs to sink_ and is valid only as long as it; null until the sink has started.
    QIODevice* output_ = nullptr;
    QTimer* feeder_ = nullptr;
    QByteArray pending_;
    bool unavailable_ = false;
};

} // namespace myovera
