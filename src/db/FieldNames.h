#pragma once

#include <QLatin1StringView>

// The tables' field names as every database file and server holds them. The
// table definitions and the stores take them from here; nothing else names a
// field.
namespace myovera::fields {

// Keys; in the tables of measurements and reports also whose row it is.
inline constexpr QLatin1StringView PatientId{"PatID"};
inline constexpr QLatin1StringView ExaminerId{"UntersucherID"};
inline constexpr QLatin1StringView MeasurementId{"MessungsID"};
inline constexpr QLatin1StringView ReportId{"BerichtID"};

// TabPatient.
inline constexpr QLatin1StringView Surname{"Nachname"};
inline constexpr QLatin1StringView Forename{"Vorname"};
inline constexpr QLatin1StringView Birthday{"Geburtstag"};
inline constexpr QLatin1StringView Gender{"Geschlecht"};
inline constexpr QLatin1StringView CompanyDeptTask{"Betr_Abt_Taet"};
inline constexpr QLatin1StringView CompanyAddress{"betr_Anschrift"};
inline constexpr QLatin1StringView CompanyPhone{"betr_Telefon"};
inline constexpr QLatin1StringView PrivateAddress{"priv_Anschrift"};
inline constexpr QLatin1StringView PrivatePhone{"priv_Telefon"};
// A patient's notes, and a measurement's.
inline constexpr QLatin1StringView Notes{"Memo"};

// TabUntersucher.
inline constexpr QLatin1StringView ExaminerName{"Name"};

// TabMessung.
inline constexpr QLatin1StringView Start{"Datum"};
inline constexpr QLatin1StringView StartText{"DatumString"};
inline constexpr QLatin1StringView Application{"MeasMode"};
inline constexpr QLatin1StringView Sensitivity{"SchmerzMode"};
inline constexpr QLatin1StringView RecordBlob{"MessDat"};
inline constexpr QLatin1StringView ConfigurationBlob{"Konfig"};
inline constexpr QLatin1StringView IdentityBlob{"Info"};
inline constexpr QLatin1StringView ResultBlob{"MessErgeb"};
inline constexpr QLatin1StringView ResultVersion{"VersMessErgeb"};

// Berichte.
inline constexpr QLatin1StringView Title{"Titel"};
inline constexpr QLatin1StringView Created{"Erstellt"};
inline constexpr QLatin1StringView Changed{"Geaendert"};
inline constexpr QLatin1StringView Document{"Bericht"};

// TabIni.
inline constexpr QLatin1StringView SchemaVersion{"DatabaseVers"};

} // namespace myovera::fields
