/*
 * Sets up a program with a simulated device and takes it, by the steps a user would take, to the
 * point where the live display can be opened. Construction stops before a connection is made;
 * reachLiveDisplay goes on from there, and the smaller steps it is made of can also be called
 * singly, in the same order. The accessors ask the program for its windows and state at the time
 * of the call. Time that a test wants to pass goes through run, which moves the virtual clock.
 */
#pragma once

// A program with a measuring simulated device, driven to the live display
// the way a user gets there.
#include "app/MainWindow.h"
#include "app/TaskBar.h"
#include "device/CommandFrames.h"
#include "device/link/DeviceLink.h"
#include "live/ui/BiofeedbackWindow.h"
#include "live/ui/DiagramPages.h"
#include "live/ui/LiveBottomBar.h"
#include "live/ui/LiveDisplay.h"
#include "live/ui/ReceptionIndicator.h"
#include "live/ui/SpectrumChart.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/QuestionAnswering.h"
#include "support/TestProgram.h"
#include "ui/windows/QuestionWindow.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace myovera::test {

class LiveRig {
public:
    explicit LiveRig(Edition::Kind edition = Edition::Workstation, int tension = 30)
        : program(edition) {
        // The device, its readings and the examiner are set up before show, so the program has
        // them from its first page on.
        device = program.addDevice(QStringLiteral("rfcomm0"));
        device->setMeasuring(true);
        device->setTension(tension);
        if (edition == Edition::Workstation)
            program.addExaminer(QStringLiteral("Berger"));
        program.show();
        if (edition == Edition::Workstation) {
            next(); // examiner chosen
        } else {
            MainWindowDriver(main()).answer(2); // straight to the options
            next();
        }
    }

    MainWindow& main() { return program->mainWindow(); }
    // Looked up by object name, so the page control has to exist in the main window by the time of
    // the call.
    DiagramPages& pages() { return *child<DiagramPages>(main(), "PDJXPPageControl_Diag"); }
    LiveBottomBar& bottom() { return main().liveBottomBar(); }
    BiofeedbackWindow& window() { return program->biofeedbackWindow(); }
    LiveDisplay& live() { return program->liveDisplay(); }
    DeviceLink& link() { return program->deviceLink(); }
    const WorkingTexts& texts() { return program->texts(); }
    int state() { return program->engineState().CurrentState; }

    void next() { MainWindowDriver(main()).next(); }
    void liveTaskButton() { MainWindowDriver(main()).taskButton(2); }
    void connectAutomatically() {
        MainWindowDriver(main()).automaticSearch();
        next();
    }
    // Task button 2 without a connection: port chooser, the device's
    // configuration (44), live display (43).
    void reachLiveDisplay() {
        liveTaskButton();
        connectAutomatically();
        next();
    }
    void run(qint64 ms) { program.clock.advance(ms); }
    // The user clicks a page of the diagrams.
    void choosePage(bool dynamicPage) {
        QTabBar* tabs = pages().tabBar();
        // Tab 1 is the dynamic page, tab 0 the static one. A click on the tab takes the user's
        // route, which setting the index from code would bypass.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(dynamicPage ? 1 : 0).center());
    }

    TestProgram program;
    DeviceSimulator* device;
};

} // namespace myovera::test
