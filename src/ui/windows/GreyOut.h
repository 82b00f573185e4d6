#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class QDialog;
class QWidget;

namespace myovera {

class DimOverlay;

// The windows that may hold the grey-out overlay up.
enum class DimHolder { LanguageChooser, MemoEdit, ExaminerEdit, PatientEdit, Question, Message };

// The grey-out protocol: the overlay is faded in over the owner when the first
// holder comes and faded out when the last one goes. While it is up the main
// and biofeedback windows are disabled.
class GreyOut : public QObject {
    Q_OBJECT
public:
    explicit GreyOut(QObject* parent = nullptr);
    ~GreyOut() override;

    void setMainWindow(QWidget* w);
    void setBiofeedbackWindow(QWidget* w);

    void setHolder(DimHolder holder, bool held);
    bool holds(DimHolder holder) const;
    bool noDimHolder() const;
    bool overlayVisible() const;
    QWidget* dimTarget() const;

    // Lays the overlay over w (which becomes the dim target) and fades it in.
    void dimBehind(QWidget* w);
    // Fades the overlay out. Should a holder turn up during the fade, the
    // overlay stays.
    void undim();

    // Sets holder; dims behind owner unless the overlay is up already.
    void hold(DimHolder holder, QWidget* owner);
    // Clears holder, then releaseIfNoHolder().
    void release(DimHolder holder);
    // Once nobody holds the overlay: undim and hand the dim target back the
    // focus and the front.
    void releaseIfNoHolder();

    // Shows window modally over the dimmed owner; returns its exec() result.
    int showModalDimmed(QDialog& window, DimHolder holder, QWidget* owner);

    QWidget* overlay() const;

    // A window parented to a dimmed (disabled) window is disabled with it;
    // the windows shown over the overlay must stay usable.
    static void keepUsable(QWidget& window);

private:
    static constexpr int FadeSteps = 28;
    static constexpr int AlphaStep = 8;

    void setAlpha(int alpha);
    void enableDimmedWindows();

    std::unique_ptr<DimOverlay> overlay_;
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> biofeedbackWindow_;
    QPointer<QWidget> dimTarget_;
    std::array<bool, 6> holders_{};
    // Windows disabled by dimBehind; enabled again even if hidden meanwhile.
    std::array<QPointer<QWidget>, 2> disabled_;
};

} // namespace myovera
