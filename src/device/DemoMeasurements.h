#pragma once

#include "DeviceRecords.h"

#include <QDate>

namespace myovera {

// What the demo device holds in its memory, so that reading it out shows
// something: the two working days before today, an eight-hour one and a
// shorter one whose start the device did not save.
StoredDataImage demoStoredMeasurements(QDate today);

} // namespace myovera
