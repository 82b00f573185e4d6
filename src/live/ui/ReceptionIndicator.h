#pragma once

#include <QFrame>

namespace myovera {

// Panel_Datenempfang: lime green while data come in, red without.
class ReceptionIndicator final : public QFrame {
    Q_OBJECT
public:
    explicit ReceptionIndicator(QWidget* parent = nullptr);

    void setReceiving(bool receiving);
    bool receiving() const { return receiving_; }

private:
    void paintEvent(QPaintEvent* event) override;

    bool receiving_ = false;
};

} // namespace myovera
