#pragma once

// The database of a large practice for the benchmarks: 100,000 patients with
// ten measurements each, built once into a directory (or a database on the
// server) and reused from there.

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <vector>

namespace myovera::bench {

inline constexpr int Patients = 100'000;
inline constexpr int MeasurementsPerPatient = 10;

// The start of patient p's measurement m: distinct within a patient.
QDateTime measurementStart(int p, int m);

// The database file in directory, built first when it is not there yet.
// Empty after a failure, which has been printed.
QString practiceDatabase(const QString& directory);

// The same content in the database a server connection (as a user names it)
// reaches: filled when it holds no tables yet, reused when it holds the
// practice. False after a failure, which has been printed.
bool practiceServerDatabase(const QString& connection);

double msSince(const QElapsedTimer& timer);

// Times of repeated runs of one step, printed as median, minimum and maximum,
// the median against the step's target.
struct Figures {
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    void print(const char* what, double target);
};

} // namespace myovera::bench
