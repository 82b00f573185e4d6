/*
 * Computes the three check bytes of a patient and searches the patient table for the patient they
 * belong to. Both directions use the same calculation on surname, forename and birthday, so a
 * change to it would stop codes already held by devices from matching. Different patients can
 * share a code, since each byte is only a sum modulo 256.
 */
#include "PatientCode.h"

#include "DbTable.h"
#include "FieldNames.h"
#include "Windows1252.h"

namespace myovera {

std::optional<PatientCode> patientCode(const QString& surname, const QString& forename,
                                       QDate birthday) {
    if (!birthday.isValid())
        return std::nullopt;
    const QByteArray name = toWindows1252(QString(surname + forename));
    const int length = int(name.size());
    unsigned sum1 = 0;
    unsigned sum2 = 0;
    // For the codes 65, 98, 67 the letters add up to 230; the positions add 1+2+3 to the first sum
    // (236) and 2+1+0 to the second (233). The order of the letters does not affect either sum.
    for (int i = 1; i <= length; ++i) {
        const unsigned c = quint8(name[i - 1]);
        sum1 += c + unsigned(i);
        sum2 += c + unsigned(length - i);
    }
    PatientCode code;
    code.nameSum1 = quint8(sum1 % 256);
    code.nameSum2 = quint8(sum2 % 256);
    int year = 0;
    int month = 0;
    int day = 0;
    birthday.getDate(&year, &month, &day);
    // 12 May 1980 gives 1980 + 5 + 12 = 1997, which is 205 modulo 256.
    code.birthSum = quint8(unsigned(year + month + day) % 256);
    return code;
}

std::optional<PatientCode> patientCode(const Patient& patient) {
    return patientCode(patient.surname, patient.forename, patient.birthday);
}

bool computePatientCode(const DbTable& patients, PatientCode& code) {
    if (patients.state() == DbTable::State::Inactive || patients.atEnd())
        return false;
    const std::optional<PatientCode> computed =
        patientCode(patients.text(fields::Surname), patients.text(fields::Forename),
                    patients.date(fields::Birthday));
    if (!computed)
        return false;
    code = *computed;
    return true;
}

bool findPatientByCode(DbTable& patients, const PatientCode& code) {
    const TableDefinition& def = patients.definition();
    const QList<int> fields{def.fieldIndex(fields::Surname), def.fieldIndex(fields::Forename),
                            def.fieldIndex(fields::Birthday)};
    QVariant found;
    const bool scanned = patients.scan(fields, [&](const QVariant& key, const QVariantList& v) {
        // The values come in the order of the fields list above. A patient without a valid
        // birthday has no code, compares unequal and is passed over.
        if (patientCode(v[0].toString(), v[1].toString(), v[2].toDate()) != code)
            return true;
        found = key;
        return false;
    });
    int row = scanned && found.isValid() ? patients.rowOfKey(found) : -1;
    if (found.isValid() && row < 0) {
        // Another workstation added the patient after the rows were read.
        patients.refresh();
        row = patients.rowOfKey(found);
    }
    // Moving to rowCount() puts the table behind its last row, so a failed search does not leave
    // some other patient current.
    patients.moveTo(row >= 0 ? row : patients.rowCount());
    return row >= 0;
}

} // namespace myovera
