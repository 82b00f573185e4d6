#pragma once

#include <QString>
#include <array>
#include <optional>

namespace myovera {

// The patient grid and the patient table as the measurement states see them.
class PatientChoice {
public:
    virtual ~PatientChoice() = default;

    virtual void setPatientLeadText(const QString& text) = 0;
    virtual bool hasPatients() const = 0;
    // Whether the grid offers to create a patient; editing and deleting stay.
    virtual void setNewPatientAllowed(bool allowed) = 0;

    // What a configuration with data storage carries for the current patient:
    // the patient number's two bytes and the three check bytes. Nothing when
    // the database could not be read.
    struct DeviceCode {
        quint8 idHigh = 0;
        quint8 idLow = 0;
        std::array<quint8, 3> check{};
    };
    virtual std::optional<DeviceCode> currentPatientCode() = 0;

    // Makes the patient with these check bytes current and returns how the
    // question shows them ("first name surname birthday"); nothing when no
    // patient has them.
    virtual std::optional<QString> findPatient(const std::array<quint8, 3>& check) = 0;
};

} // namespace myovera
