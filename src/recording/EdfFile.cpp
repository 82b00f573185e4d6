/*
 * Writes recordings as EDF+ files through EDFlib. open() creates the file and describes the
 * signals, start time and identity, which EDFlib accepts only before the first data is written;
 * then writeRecord() and annotate() add content until close() finishes the file. All share
 * handle_, negative when no file is open, and error_, which keeps the failure. A failure in open()
 * or writeRecord() goes through fail(), which ends the file, so later writes return false.
 */
#include "EdfFile.h"

#include <QFile>

#include <edflib.h>

namespace myovera {

namespace {

// Translates the negative code that EDFlib returns in place of a handle.
QString openError(int code) {
    switch (code) {
    case EDFLIB_NO_SUCH_FILE_OR_DIRECTORY:
        return QStringLiteral("the file cannot be created here");
    case EDFLIB_MAXFILES_REACHED:
        return QStringLiteral("too many recordings are open");
    case EDFLIB_FILE_ALREADY_OPENED:
        return QStringLiteral("the file is open already");
    case EDFLIB_NUMBER_OF_SIGNALS_INVALID:
        return QStringLiteral("invalid number of signals");
    default:
        return QStringLiteral("EDFlib error %1").arg(code);
    }
}

} // namespace

// The result is lost here; a caller that must know whether the file was finished calls close()
// itself.
EdfFile::~EdfFile() {
    close();
}

// Reduces text to printable ASCII for the header fields. Umlauts become two letters, so the result
// can be longer than the input.
QByteArray EdfFile::headerText(const QString& text, Spaces spaces) {
    QByteArray ascii;
    for (const QChar c : text) {
        // Inside the switch, continue goes on with the next character; only characters without a
        // case reach the general rule below.
        switch (c.unicode()) {
        case u'ä':
            ascii += "ae";
            continue;
        case u'ö':
            ascii += "oe";
            continue;
        case u'ü':
            ascii += "ue";
            continue;
        case u'Ä':
            ascii += "Ae";
            continue;
        case u'Ö':
            ascii += "Oe";
            continue;
        case u'Ü':
            ascii += "Ue";
            continue;
        case u'ß':
            ascii += "ss";
            continue;
        default:
            break;
        }
        // A letter with an accent: the letter alone.
        const QString plain = QString(c).normalized(QString::NormalizationForm_D);
        // Decomposition puts the base letter first: é becomes e plus a combining accent, and only
        // e is used. Characters without an ASCII base become an underscore.
        const char16_t first = plain.isEmpty() ? u'?' : plain.front().unicode();
        if (first == u' ')
            ascii += spaces == Spaces::Kept ? ' ' : '_';
        else if (first > 32 && first < 127)
            ascii += char(first);
        else
            ascii += '_';
    }
    return ascii;
}

// Always returns false, so callers can record the reason, close the file and leave in one
// statement.
bool EdfFile::fail(const QString& what) {
    error_ = what;
    if (handle_ >= 0) {
        edfclose_file(handle_);
        handle_ = -1;
    }
    return false;
}

bool EdfFile::open(const QString& fileName, const QList<EdfSignal>& signalList,
                   const QDateTime& start, const EdfIdentity& identity, int recordSeconds) {
    // Ends a recording still open. The error is cleared afterwards, so that nothing from the
    // earlier file makes a later close() report failure.
    close();
    error_.clear();
    if (recordSeconds < 1 || recordSeconds > MaxRecordSeconds)
        return fail(QStringLiteral("records of %1 seconds").arg(recordSeconds));
    handle_ = edfopen_file_writeonly(QFile::encodeName(fileName).constData(),
                                     EDFLIB_FILETYPE_EDFPLUS, int(signalList.size()));
    if (handle_ < 0) {
        // On failure handle_ holds the error code, which is saved before the field goes back to
        // -1.
        const int code = handle_;
        handle_ = -1;
        return fail(openError(code));
    }
    sampleCount_ = 0;
    for (int i = 0; i < signalList.size(); ++i) {
        const EdfSignal& s = signalList[i];
        // Physical and digital values are the same whole numbers; one below
        // the range stands for "no sample".
        const int low = s.physicalMinimum + NoSample;
        // EDFlib's sample frequency is a count per data record, not per second: 200 samples in a
        // record of 10 seconds mean 20 Hz. The chain stops at the first setting refused.
        const bool ok =
            edf_set_samplefrequency(handle_, i, s.samplesPerRecord) == 0 &&
            edf_set_physical_minimum(handle_, i, low) == 0 &&
            edf_set_physical_maximum(handle_, i, s.physicalMaximum) == 0 &&
            edf_set_digital_minimum(handle_, i, low) == 0 &&
            edf_set_digital_maximum(handle_, i, s.physicalMaximum) == 0 &&
            edf_set_label(handle_, i, headerText(s.label, Spaces::Kept).constData()) == 0 &&
            edf_set_physical_dimension(handle_, i, headerText(s.dimension).constData()) == 0;
        if (!ok)
            return fail(QStringLiteral("signal %1 cannot be described").arg(s.label));
        // Adds up the length writeRecord() demands: signals with 200 and 10 samples make records
        // of 210 values.
        sampleCount_ += s.samplesPerRecord;
    }
    // EDFlib counts the record duration in units of 10 microseconds.
    if (recordSeconds != 1 && edf_set_datarecord_duration(handle_, recordSeconds * 100'000) != 0)
        return fail(QStringLiteral("records of %1 seconds").arg(recordSeconds));
    // The header's start time has whole seconds; the rest is passed separately in units of 100
    // nanoseconds, so 250 ms becomes 2,500,000.
    const QDate day = start.date();
    const QTime time = start.time();
    if (edf_set_startdatetime(handle_, day.year(), day.month(), day.day(), time.hour(),
                              time.minute(), time.second()) != 0 ||
        edf_set_subsecond_starttime(handle_, time.msec() * 10'000) != 0)
        return fail(QStringLiteral("invalid start time"));
    if (!identity.patientCode.isEmpty())
        edf_set_patientcode(handle_, headerText(identity.patientCode).constData());
    if (!identity.patientName.isEmpty())
        edf_set_patientname(handle_, headerText(identity.patientName).constData());
    // Other values leave the field unset; EDFlib takes 1 for male and 0 for female.
    if (identity.sex == QLatin1Char('M') || identity.sex == QLatin1Char('F'))
        edf_set_gender(handle_, identity.sex == QLatin1Char('M') ? 1 : 0);
    if (identity.birthday.isValid())
        edf_set_birthdate(handle_, identity.birthday.year(), identity.birthday.month(),
                          identity.birthday.day());
    if (!identity.equipment.isEmpty())
        edf_set_equipment(handle_, headerText(identity.equipment).constData());
    return true;
}

// Expects one full record: all samples of the first signal, then all of the second, in the order
// given to open().
bool EdfFile::writeRecord(const QList<int>& samples) {
    if (handle_ < 0)
        return false;
    // EDFlib gets only a pointer and reads as many values as the signals declare, so a shorter
    // list would be read past its end. A wrong count also ends the recording.
    if (samples.size() != sampleCount_)
        return fail(
            QStringLiteral("a record of %1 samples, not %2").arg(samples.size()).arg(sampleCount_));
    // EDFlib wants a pointer to non-const data, so it gets a copy.
    QList<int> buffer = samples;
    if (edf_blockwrite_digital_samples(handle_, buffer.data()) != 0)
        return fail(QStringLiteral("the file cannot be written"));
    return true;
}

// An onset of 1500 ms is passed as 15000; the -1 means that no duration is given. Unlike a failed
// record, a refused annotation leaves the file open and error_ unchanged.
bool EdfFile::annotate(qint64 onsetMs, const QString& text) {
    if (handle_ < 0)
        return false;
    // EDFlib counts in units of 100 microseconds.
    return edfwrite_annotation_utf8(handle_, onsetMs * 10, -1,
                                    text.left(EDFLIB_MAX_ANNOTATION_LEN).toUtf8().constData()) == 0;
}

// With no file open, the result tells whether an error is on record, so a caller that ignored a
// failed writeRecord() still learns of it here.
bool EdfFile::close() {
    if (handle_ < 0)
        return error_.isEmpty();
    // The field is reset first, so that the handle is not closed a second time even if finishing
    // fails.
    const int handle = handle_;
    handle_ = -1;
    if (edfclose_file(handle) != 0) {
        error_ = QStringLiteral("the file cannot be finished");
        return false;
    }
    return true;
}

} // namespace myovera
