#pragma once

#include "language/language.h"
#include "services/forms.h"

class QPushButton;

namespace numora {

class ClickLabel;

// The hub of the program, frm649sw_1: starts the three lottery flows, help and About.
class MainWindow : public Form
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    void load() override;

    // The captions of btnCst, CmdHlp and cmdAbout in the interface language (0 becomes English).
    void applyLanguageCaptions();
    // Row `language` (1 to 5) of the caption table; any other value changes nothing.
    void setCaptions(Language language);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void lotto649Click();
    void super7Click();
    void customClick();
    void helpClick();
    void aboutClick();
    void pictureClick();

    QPushButton *m_lotto649Button;
    QPushButton *m_super7Button;
    QPushButton *m_customButton;
    QPushButton *m_aboutButton;
    QPushButton *m_helpButton;
    ClickLabel *m_picture;
};

} // namespace numora
