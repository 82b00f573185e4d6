#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace myovera {

class BackupWriter;
class Clock;
class Database;
class ProgramTimer;
class WorkingTexts;

// What the user sees of the automatic backup. Nothing here waits or blocks.
class BackupUserInterface {
public:
    virtual ~BackupUserInterface() = default;
    // How far the copy is (done of total); shown only when it takes a while.
    virtual void showBackupProgress(const QString& text, qint64 done, qint64 total) = 0;
    virtual void hideBackupProgress() = 0;
    // Says once that the copy failed, and goes on.
    virtual void tellBackupFailed(const QString& text) = 0;
};

// The daily backup of the database file, written at start-up in small steps
// on the program's timers, so that the user can work meanwhile. Closing the
// database abandons a copy under way; it leaves nothing behind.
class AutomaticBackup final : public QObject {
    Q_OBJECT
public:
    // pagesPerStep: StepPages, or fewer where a test wants many steps.
    AutomaticBackup(Database& db, Clock& clock, const WorkingTexts& texts, BackupUserInterface& ui,
                    QObject* parent = nullptr, int pagesPerStep = StepPages);
    ~AutomaticBackup() override;

    // On the open database file: begins a copy when none is dated today.
    // False when none is due, on the server, or when the copy could not
    // begin (which is told).
    bool startIfDue();
    bool isRunning() const;

    // Pages copied per step, and the pause between steps.
    static constexpr int StepPages = 256;
    static constexpr int StepIntervalMs = 10;
    // The progress window appears only for a copy that takes longer.
    static constexpr int ProgressAfterMs = 1000;

Q_SIGNALS:
    // The copy has ended: written and counted, or not.
    void finished(bool written);

private:
    void nextStep();
    void end(bool written, QString failure); // a copy: the writer goes first
    void abandon();

    Database& db_;
    Clock& clock_;
    const WorkingTexts& texts_;
    BackupUserInterface& ui_;
    ProgramTimer* timer_;
    std::unique_ptr<BackupWriter> writer_;
    QString folder_;
    int pagesPerStep_;
    qint64 startedAt_ = 0;
    bool progressShown_ = false;
};

} // namespace myovera
