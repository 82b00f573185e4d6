/*
 * Synthesises sine tones and silence as 16-bit mono samples and plays them one after the other.
 * play() and pause() append to pending_; feed() moves as much as the sink has room for and keeps a
 * 20 ms timer running while anything is left. The timer needs an event loop, so drain() feeds by
 * itself while it blocks.
 */
#include "AudioTone.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtMath>
#include <cstring>

namespace myovera {

namespace {
constexpr int SampleRate = 22050;
constexpr double Amplitude = 0.3 * 32767.0;
constexpr int FadeSamples = 110; // 5 ms ramps keep the tones free of clicks
} // namespace

AudioTone::AudioTone(QObject* parent) : QObject(parent), feeder_(new QTimer(this)) {
    format_.setSampleRate(SampleRate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    feeder_->setInterval(20);
    connect(feeder_, &QTimer::timeout, this, &AudioTone::feed);
}

// Defined here because unique_ptr needs the complete QAudioSink to delete it.
AudioTone::~AudioTone() = default;

bool AudioTone::ensureSink() {
    if (sink_)
        return true;
    // A failed attempt is remembered, so later tones return at once instead of asking for a device
    // again.
    if (unavailable_)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format_)) {
        unavailable_ = true;
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(device, format_);
    output_ = sink_->start();
    if (!output_) {
        sink_.reset();
        unavailable_ = true;
        return false;
    }
    return true;
}

void AudioTone::play(int frequencyHz, int durationMs) {
    if (durationMs <= 0 || !ensureSink())
        return;
    // 120 ms are 2646 samples, or 5292 bytes.
    const int samples = SampleRate * durationMs / 1000;
    const qsizetype start = pending_.size();
    pending_.resize(start + samples * qsizetype(sizeof(qint16)));
    auto* out = reinterpret_cast<qint16*>(pending_.data() + start);
    for (int i = 0; i < samples; ++i) {
        // Rises from 0 over the first 110 samples and falls over the last 110: sample 55 has half
        // the volume. A tone under 220 samples never reaches full volume.
        const double ramp =
            std::min({1.0, double(i) / FadeSamples, double(samples - i) / FadeSamples});
        out[i] = qint16(Amplitude * ramp * qSin(2.0 * M_PI * frequencyHz * i / SampleRate));
    }
    feed();
}

void AudioTone::pause(int durationMs) {
    if (durationMs <= 0 || !ensureSink())
        return;
    pending_.append(QByteArray(SampleRate * durationMs / 1000 * qsizetype(sizeof(qint16)), '\0'));
    feed();
}

void AudioTone::beep() {
    play(880, 120);
}

void AudioTone::feed() {
    if (!sink_ || !output_)
        return;
    const qsizetype chunk = std::min<qsizetype>(sink_->bytesFree(), pending_.size());
    if (chunk > 0) {
        // The device may take less than offered, so only the bytes written leave the queue.
        const qint64 written = output_->write(pending_.constData(), chunk);
        if (written > 0)
            pending_.remove(0, written);
    }
    if (pending_.isEmpty())
        feeder_->stop();
    else if (!feeder_->isActive())
        feeder_->start();
}

void AudioTone::drain(int maxMs) {
    if (!sink_)
        return;
    QElapsedTimer waited;
    waited.start();
    while (!pending_.isEmpty() && waited.elapsed() < maxMs) {
        feed();
        QThread::msleep(10);
    }
    // Let the device play what it already holds.
    const qint64 leftMs = qint64(sink_->bufferSize() - sink_->bytesFree()) * 1000 /
                          (SampleRate * qint64(sizeof(qint16)));
    // At 44100 bytes a second, 4410 bytes still held mean a wait of 100 ms.
    QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(leftMs, 0, maxMs)));
}

} // namespace myovera
