#pragma once

#include "live/LiveState.h"
#include "recording/LiveRecording.h"

#include <QTest>

namespace myovera::test {

// A short session in an open recording that started at t0: two seconds of
// dynamic samples 30 ms after the grid (EA(rms) 100, 101..., EA(rel) 1000,
// 1001..., MF 60, 61...), two seconds without (the static page), one more
// second of dynamic samples (16383, 0, 255); a tension of 42 from 0.5 s and
// 43 from 3 s, a trend of 45 from 1.5 s; the page switches and the end at
// 5.2 s as events. Finished, it holds six records.
inline void writeSampleSession(LiveRecording& recording, qint64 t0) {
    for (int i = 0; i < 10; ++i)
        QVERIFY(recording.addDynamic(
            t0 + 30 + i * 200, DynamicSample{quint16(100 + i), quint16(1000 + i), quint8(60 + i)}));
    QVERIFY(recording.addStatic(t0 + 500, 42));
    QVERIFY(recording.addTrend(t0 + 1500, 45));
    QVERIFY(recording.annotate(t0 + 2000, QStringLiteral("Display: static page")));
    QVERIFY(recording.addStatic(t0 + 3000, 43));
    QVERIFY(recording.annotate(t0 + 4000, QStringLiteral("Display: dynamic page")));
    for (int i = 0; i < 5; ++i)
        QVERIFY(recording.addDynamic(t0 + 4000 + i * 200, DynamicSample{16383, 0, 255}));
    QVERIFY(recording.annotate(t0 + 5200, QStringLiteral("End")));
}

} // namespace myovera::test
