#include "program_fixture.h"

#include "language/language.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace numora;
namespace names = numora::names;

namespace {

// Texts as they read: without their mnemonic marks and shortcuts, separators left out.
std::string asRead(QStringList texts, bool sorted = false)
{
    for (QString &text : texts)
        text = text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    texts.removeAll(QString());
    if (sorted)
        texts.sort();
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// The entries of the right-click menu of a settings text box.
std::string textBoxMenu()
{
    auto *box = forms().form(names::LottSet)->findChild<QLineEdit *>(QStringLiteral("Text1"));
    if (!box)
        return "no text box Text1";
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text();
    return asRead(entries);
}

// The buttons of the save dialog as Qt builds it (the desktop's own dialog is handed the same
// texts).
std::string saveDialogButtons()
{
    QFileDialog dialog(nullptr, QStringLiteral("Als PDF speichern"), QString(),
                       QStringLiteral("PDF-Dokumente (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList buttons;
    for (const QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
        buttons << button->text();
    return asRead(buttons, true);
}

} // namespace

class QtTextsTest : public ProgramTest
{
protected:
    void TearDown() override
    {
        setQtTranslationsFolder({});
        ProgramTest::TearDown();
    }
    void flag(const char *name) { clickLabel(names::Help, QString::fromLatin1(name)); }
};

// Qt's own texts follow the flags: German after the German flag, English again after an
// English one.
TEST_F(QtTextsTest, QtSpeaksTheLanguageOfTheFlags)
{
    const std::string englishMenu = "Undo | Redo | Cut | Copy | Paste | Delete | Select All";
    forms().show(names::Help);
    forms().show(names::LottSet);
    EXPECT_EQ(textBoxMenu(), englishMenu);
    EXPECT_EQ(saveDialogButtons(), "Cancel | Save");

    flag("picGER");
    ASSERT_EQ(interfaceLanguage(), German);
    EXPECT_EQ(textBoxMenu(),
              "Rückgängig | Wiederherstellen | Ausschneiden | Kopieren | Einfügen | "
              "Löschen | Alles auswählen");
    EXPECT_EQ(saveDialogButtons(), "Abbrechen | Speichern");

    flag("picFRA");
    EXPECT_EQ(saveDialogButtons(), "Annuler | Enregistrer");

    flag("PicUK");
    ASSERT_EQ(interfaceLanguage(), English);
    EXPECT_EQ(textBoxMenu(), englishMenu);
    EXPECT_EQ(saveDialogButtons(), "Cancel | Save");
}

// Where Qt's translation for the language cannot be found, Qt's texts stay English.
TEST_F(QtTextsTest, WithoutItsTranslationQtStaysEnglish)
{
    setQtTranslationsFolder(m_folder.path());
    forms().show(names::Help);
    forms().show(names::LottSet);
    flag("picGER");
    ASSERT_EQ(interfaceLanguage(), German);
    EXPECT_EQ(textBoxMenu(), "Undo | Redo | Cut | Copy | Paste | Delete | Select All");
    EXPECT_EQ(saveDialogButtons(), "Cancel | Save");
}
