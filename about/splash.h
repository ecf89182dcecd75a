#pragma once

#include "services/forms.h"

class QLabel;
class QTimer;

namespace numora {

// The first window of every run, frmSplash: the title picture for four seconds or until a key,
// then the main window.
class Splash : public Form
{
    Q_OBJECT
public:
    static constexpr int kInterval = 4000; // milliseconds

    explicit Splash(int intervalMs = kInterval, QWidget *parent = nullptr);
    void load() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A close request before the hand-over hands over as a key does.
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void handOverToMainWindow();
    void handOverByKey();
    QLabel *createLabel(const char *name, const QString &text, int top);

    QWidget *m_client;
    QTimer *m_timer;
    QLabel *m_company;
    QLabel *m_copyright;
    QLabel *m_copyrightLine2;
    bool m_handedOver = false;
};

} // namespace numora
