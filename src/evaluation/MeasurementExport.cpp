/*
 * Plans an export and writes its files. measurementFiles shares the entries out to named files
 * without touching the disk; writeMeasurementFile then writes one of them in the chosen type, so
 * it is called once for each file in that list. For EDF+ it also turns the patient into the
 * header's identity, while the CSV types take the patient's name from the entries.
 */
#include "MeasurementExport.h"

#include "MeasurementEdf.h"
#include "db/Records.h"
#include "i18n/MessageCatalogue.h"

#include <QFileInfo>

namespace myovera {

namespace {

// The patient's gender is stored as "male" or "female" in the language in
// which it was chosen.
QChar edfSex(const QString& gender) {
    // Built at the first call and kept for later ones.
    static const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    for (int language = 0; language < LanguageCount; ++language) {
        const auto index = LanguageIndex(language);
        if (gender == catalogue.text(msg::GenderMale, index))
            return QLatin1Char('M');
        if (gender == catalogue.text(msg::GenderFemale, index))
            return QLatin1Char('F');
    }
    // A word that matches in none of the languages gives the null character instead of a guess.
    return {};
}

} // namespace

QList<MeasurementFile> measurementFiles(const QString& chosenPath,
                                        const QList<EvaluationEntry>& entries, bool oneFileEach) {
    if (!oneFileEach || entries.size() == 1)
        return {{chosenPath, entries}};
    const QFileInfo chosen(chosenPath);
    // Only the last suffix counts: a.b.edf gives a.b_1.edf and a.b_2.edf. A name without a suffix
    // gets the number at its end.
    const QString suffix =
        chosen.suffix().isEmpty() ? QString() : QLatin1Char('.') + chosen.suffix();
    const QString stem = chosenPath.left(chosenPath.size() - suffix.size());
    QList<MeasurementFile> files;
    for (int k = 0; k < entries.size(); ++k)
        files.append({stem + QStringLiteral("_%1").arg(k + 1) + suffix, {entries[k]}});
    return files;
}

bool writeMeasurementFile(const MeasurementFile& file, MeasurementFileType type,
                          const Patient& patient, QString& error) {
    switch (type) {
    case MeasurementFileType::Edf:
        return writeMeasurementEdf(
            file.path, file.entries,
            EdfIdentity{QString::number(patient.id), edfSex(patient.gender), patient.birthday,
                        patient.surname + QLatin1Char(' ') + patient.forename,
                        QStringLiteral("Myovera")},
            error);
    case MeasurementFileType::CsvComma:
        return writeMeasurementCsv(file.path, file.entries, CsvStyle::Comma, error);
    case MeasurementFileType::CsvSemicolon:
        return writeMeasurementCsv(file.path, file.entries, CsvStyle::Semicolon, error);
    }
    // Reached only by a value outside the enumeration; error is left as it was.
    return false;
}

} // namespace myovera
