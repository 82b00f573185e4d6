#pragma once

#include <QtGlobal>

// The numbers of the workflow's states, by task. A task owns a range of
// numbers; the engine asks each task in turn to show a number.
namespace myovera::state {

// The guided task of the compact edition (task button 1 there).
namespace guided {
inline constexpr quint8 Welcome = 1;
inline constexpr quint8 ConnectedDeviceQuestion = 2;
inline constexpr quint8 ChoosePort = 3;
inline constexpr quint8 Application = 4;
inline constexpr quint8 Sensitivity = 5;
inline constexpr quint8 Placement = 6;
inline constexpr quint8 Posture = 7;
inline constexpr quint8 Calibration = 8;
inline constexpr quint8 RunningConfiguration = 9;
inline constexpr quint8 PreparedForStorage = 10;
inline constexpr quint8 ContinueQuestion = 11;
} // namespace guided

// Preparing and starting a measurement (task button 1 of the workstation
// edition), with its patient and stored-data states.
namespace measurement {
inline constexpr quint8 ConnectedDeviceQuestion = 21;
inline constexpr quint8 ChoosePort = 22;
inline constexpr quint8 RunningConfiguration = 23;
inline constexpr quint8 StoredConfiguration = 24;
inline constexpr quint8 StorageQuestion = 25;
inline constexpr quint8 Placement = 26;
inline constexpr quint8 Posture = 27;
inline constexpr quint8 Calibration = 28;
inline constexpr quint8 ContinueQuestion = 29;
inline constexpr quint8 StoredDataPatient = 30;
inline constexpr quint8 Application = 31;
inline constexpr quint8 ChooseStoragePatient = 32;
inline constexpr quint8 Sensitivity = 33;
inline constexpr quint8 ConfigurationEnded = 34;
inline constexpr quint8 ChooseExaminer = 35;
inline constexpr quint8 StoredDataAssignment = 36;
inline constexpr quint8 ChooseStoredDataPatient = 37;
inline constexpr quint8 StoredDataStored = 38;
} // namespace measurement

// Showing the data of the running measurement (task button 2).
namespace live {
inline constexpr quint8 ConnectedDeviceQuestion = 41;
inline constexpr quint8 ChoosePort = 42;
inline constexpr quint8 LiveDiagrams = 43;
inline constexpr quint8 RunningConfiguration = 44;
} // namespace live

// The compact edition's quick report (task button 3 there).
namespace quickreport {
inline constexpr quint8 Report = 61;
} // namespace quickreport

// Options and help (task button 4).
namespace options {
inline constexpr quint8 Panel = 81;
inline constexpr quint8 DeviceInformation = 82;
inline constexpr quint8 ChoosePort = 83;
} // namespace options

// Analysing stored measurements and writing reports (task button 3 of the
// workstation edition).
namespace analysis {
inline constexpr quint8 Start = 101;
inline constexpr quint8 ChooseAnalysisPatient = 102;
inline constexpr quint8 ConnectedDeviceQuestion = 103;
inline constexpr quint8 StoredDataPatient = 104;
inline constexpr quint8 ChoosePort = 105;
inline constexpr quint8 ChooseStoredDataPatient = 106;
inline constexpr quint8 StoredDataAssignment = 107;
inline constexpr quint8 StoredDataStored = 108;
inline constexpr quint8 ChooseMeasurements = 109;
inline constexpr quint8 ChartOfMeasurements = 110;
inline constexpr quint8 ReportSource = 111;
inline constexpr quint8 LiveDiagramChoice = 112;
inline constexpr quint8 ReportNextStep = 113;
inline constexpr quint8 EditReport = 114;
inline constexpr quint8 OpenedReport = 115;
inline constexpr quint8 ChooseReportPatient = 116;
inline constexpr quint8 ReportList = 117;
inline constexpr quint8 ReportTitle = 118;
inline constexpr quint8 ReportOwner = 119;
inline constexpr quint8 ComparisonMode = 120;
inline constexpr quint8 Comparison = 121;
} // namespace analysis

} // namespace myovera::state
