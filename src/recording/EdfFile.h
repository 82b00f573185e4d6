#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace myovera {

// One signal of an EDF+ file: its label, its physical dimension and range,
// and how many samples each one-second data record holds. The digital range
// is the physical one in whole units (the values the device sends are whole
// numbers), extended by NoSample below it.
struct EdfSignal {
    QString label;
    QString dimension;
    int physicalMinimum = 0;
    int physicalMaximum = 0;
    int samplesPerRecord = 1;
};

// Who and what an EDF+ file is about; everything may stay empty (X).
struct EdfIdentity {
    QString patientCode;
    QChar sex; // 'M', 'F' or nothing
    QDate birthday;
    QString patientName;
    QString equipment;
};

// An EDF+ file written through EDFlib, one data record (one second unless
// opened with longer records) at a time, with annotations. Until close() the header's record count
// says the recording is not finished, so a file of a session that ended by a crash is recognisably
// incomplete.
class EdfFile {
public:
    // The value of a sample for which no value arrived.
    static constexpr int NoSample = -1;

    EdfFile() = default;
    ~EdfFile();
    EdfFile(const EdfFile&) = delete;
    EdfFile& operator=(const EdfFile&) = delete;

    // The longest data record EDFlib writes.
    static constexpr int MaxRecordSeconds = 60;

    bool open(const QString& fileName, const QList<EdfSignal>& signalList, const QDateTime& start,
              const EdfIdentity& identity, int recordSeconds = 1);
    // One record: the samples of every signal, signal after signal.
    bool writeRecord(const QList<int>& samples);
    // onsetMs from the start of the file.
    bool annotate(qint64 onsetMs, const QString& text);
    bool close();

    bool isOpen() const { return handle_ >= 0; }
    QString errorString() const { return error_; }

    // What EDF+ header fields can hold: printable ASCII, letters without
    // their accents (ä becomes ae, é becomes e), anything else as an
    // underscore. In the patient and recording fields, whose parts are
    // separated by spaces, a space becomes an underscore too.
    enum class Spaces { Kept, AsUnderscores };
    static QByteArray headerText(const QString& text, Spaces spaces = Spaces::AsUnderscores);

private:
    bool fail(const QString& what);

    int handle_ = -1;
    int sampleCount_ = 0;
    QString error_;
};

} // namespace myovera
