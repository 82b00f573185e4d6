#pragma once

#include <QObject>

namespace myovera {

// One of the program's timers (Timer1Sec, Timer_Message, ...). It is created by
// the Clock, so that tests can run every timer on virtual time.
class ProgramTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual void start() = 0; // (re)starts the period from now
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setEnabled(bool enabled) { enabled ? start() : stop(); }

Q_SIGNALS:
    void timeout();
};

} // namespace myovera
