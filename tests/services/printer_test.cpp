/*
 * Tests the printing service. It covers the recording double and the global printer slot, the
 * system printer without a default, and the failure texts in each interface language. PdfPrinter's
 * output is read back with pdftotext to check text, page breaks, margins, paper size, and page
 * geometry equal to a page drawn on a QPrinter. printLines is run against a device that refuses a
 * second page. PdfPrinter is also run against an unwritable path and a full tmpfs. The PdfPage
 * fixture skips its tests when pdfTextUnavailable gives a reason.
 */
#include "services/printer.h"

#include "language/language.h"
#include "services/printerdevice.h"

#include "pdf_text.h"
#include "recording_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace numora {
namespace {

// Lines gather until endDoc, which turns them into one page and empties the current lines.
TEST(RecordingPrinter, RecordsPagesAndFailsWhenToldTo)
{
    RecordingPrinter recorder;
    setPrinter(&recorder);
    printer().printLine("");
    printer().printLine("NUMORA  5 SELECTIONS:");
    EXPECT_EQ(recorder.lines(), QStringList({"", "NUMORA  5 SELECTIONS:"}));
    EXPECT_TRUE(printer().endDoc().ok);
    EXPECT_TRUE(recorder.lines().isEmpty());
    EXPECT_EQ(recorder.pages(), QList<QStringList>({{"", "NUMORA  5 SELECTIONS:"}}));

    // After setFailure, endDoc returns that text and adds no page, yet the call is still counted.
    recorder.setFailure("Out of paper");
    printer().printLine(" 3  11 ");
    const PrintResult failed = printer().endDoc();
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "Out of paper");
    EXPECT_EQ(recorder.pages().size(), 1);
    EXPECT_EQ(recorder.endDocCalls(), 2);

    // With the slot cleared, printer() falls back to a SystemPrinter.
    setPrinter(nullptr);
    EXPECT_NE(dynamic_cast<SystemPrinter *>(&printer()), nullptr);
}

TEST(SystemPrinter, WithoutDefaultPrinterReportsItAndPrintsNothing)
{
    // The injected lookup returns an empty QPrinterInfo, and endDoc reports that no default
    // printer is set up.
    SystemPrinter noPrinter([] { return QPrinterInfo(); });
    noPrinter.printLine("NUMORA  5 SELECTIONS:");
    const PrintResult result = noPrinter.endDoc();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "No default printer is set up on this computer.");
}

TEST(PrintFailureText, EveryReasonSpeaksEachLanguageAndKeepsThePrintersOwnName)
{
    // A non-ASCII letter and a literal %2 that must come through unchanged in each text that names
    // the printer.
    const QString name = QStringLiteral("Büro-Laser_2 %2");
    const struct
    {
        PrintFailure reason;
        bool named;
        const char *english;
    } cases[] = {
        {PrintFailure::NoPrinter, false, "No default printer is set up on this computer."},
        {PrintFailure::PrinterUnusable, true, "The printer \"Büro-Laser_2 %2\" cannot be used."},
        {PrintFailure::NotSent, true, "The page could not be sent to \"Büro-Laser_2 %2\". Nothing was printed."},
        {PrintFailure::PrinterError, false, "The printer reported an error. The page may not have been printed."},
        {PrintFailure::PrinterStopped, true,
         "The printer \"Büro-Laser_2 %2\" is stopped or reports an error. Nothing was printed."},
    };
    for (const auto &c : cases) {
        QStringList texts;
        // Languages 0 to 5: the text for language 0 must equal the text for language 1, and the
        // five texts for languages 1 to 5 must all differ.
        for (std::uint8_t lang = 0; lang <= 5; ++lang) {
            setInterfaceLanguage(Language(lang));
            const QString text = printFailureText(c.reason, name);
            EXPECT_EQ(text.contains(name), c.named) << text.toStdString();
            EXPECT_FALSE(text.contains("%1")) << text.toStdString();
            texts << text;
        }
        EXPECT_EQ(texts[0], QString::fromUtf8(c.english));
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_EQ(QSet<QString>(texts.begin() + 1, texts.end()).size(), 5) << texts.join('|').toStdString();
    }
    // The loop leaves language 5 set; setting NotChosen afterwards keeps that choice out of later
    // tests.
    EXPECT_EQ(interfaceLanguage(), 5);
    setInterfaceLanguage(NotChosen);
}

class PdfPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString why = pdfTextUnavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }
    QTemporaryDir m_dir;
};

TEST_F(PdfPage, PageReadsBackLineByLine)
{
    const QString path = m_dir.filePath("page.pdf");
    PdfPrinter pdf(path);
    const QStringList page{
        "", "", "NUMORA  5 SELECTIONS:", "", "", " 3  11  19  24  38  45 ", "", " 45  3  19  7  1  49 "};
    for (const QString &line : page)
        pdf.printLine(line);
    const PrintResult result = pdf.endDoc();
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    QStringList read;
    // Blank lines leave no text behind, so only non-empty lines are kept, each with its runs of
    // spaces folded into one.
    for (const QString &line : pdfText(path).split('\n')) {
        if (!line.trimmed().isEmpty())
            read.append(line.simplified());
    }
    EXPECT_EQ(read, QStringList({"NUMORA 5 SELECTIONS:", "3 11 19 24 38 45", "45 3 19 7 1 49"}));
}

TEST_F(PdfPage, LinesBeyondOnePageGoOnTheNextInsteadOfBeingLost)
{
    const QString path = m_dir.filePath("long.pdf");
    PdfPrinter pdf(path);
    for (int i = 1; i <= 120; ++i)
        pdf.printLine(QStringLiteral("Line %1").arg(i));
    ASSERT_TRUE(pdf.endDoc().ok);

    const QString text = pdfText(path);
    EXPECT_GE(text.count('\f'), 2); // pdftotext ends every page with a form feed
    // The first, a middle and the last line all appear, so nothing past the first page was lost.
    for (int i : {1, 60, 120})
        EXPECT_TRUE(text.contains(QStringLiteral("Line %1\n").arg(i))) << i;
}

// The nearest any word of a page comes to the paper's left and top edges, in millimetres.
QPointF nearestWordMm(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    // A timeout gives (-1, -1), which fails the margin checks.
    if (!pdftotext.waitForFinished(10000))
        return {-1, -1};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)")re");
    // These start far above any page coordinate, so the first word sets both minima.
    qreal left = 1e9;
    qreal top = 1e9;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        left = std::min(left, m.captured(1).toDouble());
        top = std::min(top, m.captured(2).toDouble());
    }
    // pdftotext reports points; one point is 25.4/72 mm, so 36 points come to 12.7 mm, half an
    // inch.
    constexpr qreal mmPerPoint = 25.4 / 72;
    return {left * mmPerPoint, top * mmPerPoint};
}

TEST_F(PdfPage, TextKeepsHalfAnInchFromThePaperEdges)
{
    const QString path = m_dir.filePath("margins.pdf");
    PdfPrinter pdf(path);
    for (const char *line : {"NUMORA  5 SELECTIONS:", " 3  11  19  24  38  45 "})
        pdf.printLine(line);
    ASSERT_TRUE(pdf.endDoc().ok);
    const QPointF nearest = nearestWordMm(path);
    constexpr qreal pdfRounding = 0.01; // the page's coordinates are written to 1/100 point
    EXPECT_GE(nearest.x(), kLeastMarginMm - pdfRounding);
    EXPECT_GE(nearest.y(), kLeastMarginMm - pdfRounding);
    // The upper bound keeps text from passing merely by starting far from the edge.
    EXPECT_LT(nearest.x(), kLeastMarginMm + 3); // at the margin, not somewhere down the page
}

TEST(SafeMargins, HalfAnInchOrTheDevicesOwnMinimumWhereLarger)
{
    // Each side takes the larger of 12.7 mm and the device's minimum: 20 and 25 win, 3 loses, and
    // 12.7 ties.
    EXPECT_EQ(safeMargins({0, 0, 0, 0}), QMarginsF(12.7, 12.7, 12.7, 12.7));
    EXPECT_EQ(safeMargins({3.5, 3.5, 3.5, 3.5}), QMarginsF(12.7, 12.7, 12.7, 12.7));
    EXPECT_EQ(safeMargins({20, 3, 12.7, 25}), QMarginsF(20, 12.7, 12.7, 25));
}

TEST(PdfPrinter, UnwritableFileIsReportedWithItsPath)
{
    // A folder that does not exist under the root makes the save fail.
    const QString path = QDir::rootPath() + "nonexistent-folder/page.pdf";
    PdfPrinter pdf(path);
    pdf.printLine("NUMORA  5");
    const PrintResult result = pdf.endDoc();
    EXPECT_FALSE(result.ok);
    // In the system's own spelling: C:\nonexistent-folder\page.pdf on Windows.
    EXPECT_TRUE(result.error.startsWith(
        QStringLiteral("The PDF file \"%1\" could not be saved: ").arg(QDir::toNativeSeparators(path))))
        << result.error.toStdString();
}

// A full disk: a small file system of its own, filled up. Only root may make one here.
TEST(PdfPrinter, AFullDiskIsReportedAndLeavesTheEarlierFileAsItWas)
{
#ifdef _WIN32
    GTEST_SKIP() << "mounts a small tmpfs of its own: Linux only";
#else
    // Mounting a file system needs root; other users skip the test.
    if (geteuid() != 0)
        GTEST_SKIP() << "a full file system of its own needs root to mount";
#endif
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A 64 KiB tmpfs that the earlier file and the filler will fill completely.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
        GTEST_SKIP() << "no tmpfs could be mounted";
    // Unmounts when the test ends, including on an early ASSERT return.
    struct Unmount
    {
        QString path;
        ~Unmount() { QProcess::execute("umount", {path}); }
    } unmount{dir.path()};

    const QString path = dir.filePath("tickets.pdf");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier tickets");
        ASSERT_TRUE(earlier.flush());
        QFile filler(dir.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        // Unbuffered 1 KiB writes go on until one falls short, leaving no free space.
        while (filler.write(block) == block.size()) {
        }
    }
    PdfPrinter pdf(path);
    pdf.printLine("NUMORA  5 SELECTIONS:");
    const PrintResult result = pdf.endDoc();
    EXPECT_FALSE(result.ok);
    // The reason is the text after the first ": " and before any blank line, and it must be the
    // system's own text for a full disk.
    EXPECT_EQ(result.error.section(": ", 1).section("\n\n", 0, 0), QString::fromLocal8Bit(strerror(ENOSPC)))
        << result.error.toStdString();
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier tickets");
    // Only the filler and the earlier file remain, hidden files included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "tickets.pdf"}));
}

// What pdftotext reads of a file's pages: each page's size and each word with its box.
QStringList pageGeometry(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    if (!pdftotext.waitForFinished(10000))
        return {};
    // Takes each page and word tag with the text that follows it, so comparing two lists compares
    // sizes, boxes and words.
    static const QRegularExpression item(R"re(<(page|word) [^>]*>[^<]*)re");
    QStringList found;
    for (auto it = item.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

TEST_F(PdfPage, SavedPageIsThePageThePrinterGets)
{
    const QStringList lines{
        "", "", "NUMORA  5 SELECTIONS:", "", "", " 3  11  19  24  38  45 ", "", " 45  3  19  7  1  49 "};
    // The print system's device on A4 paper, as the print module draws on a printer.
    const QString printed = m_dir.filePath("printed.pdf");
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(printed);
    // A4 matches the German locale's paper used below, so the two pages can compare equal.
    device.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(printLines(device, lines).ok);

    const QString saved = m_dir.filePath("saved.pdf");
    PdfPrinter pdf(saved, QLocale(QLocale::German, QLocale::Germany));
    for (const QString &line : lines)
        pdf.printLine(line);
    ASSERT_TRUE(pdf.endDoc().ok);

    const QStringList geometry = pageGeometry(saved);
    // More than ten items keeps two failed or empty readings from comparing equal.
    ASSERT_GT(geometry.size(), 10);
    EXPECT_EQ(geometry, pageGeometry(printed));
}

// A printer that refuses to start a second page, as one does that runs out of paper or is
// cancelled mid-job.
class NoSecondPagePrinter : public QPrinter
{
public:
    using QPrinter::QPrinter;
    // Refusing every new page means that only a job fitting on one page can succeed.
    bool newPage() override { return false; }
};

TEST(PrintLines, APageThePrinterRefusesIsReportedNotPrinted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *name;
        int lines;
        bool printed;
    } cases[] = {
        {"one page", 3, true},
        {"two pages", 200, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NoSecondPagePrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(dir.filePath(QString::fromLatin1(c.name) + ".pdf"));
        QStringList lines;
        for (int i = 1; i <= c.lines; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        const PrintResult result = printLines(device, lines);
        EXPECT_EQ(result.ok, c.printed);
        // A refused page gives the PrinterError text.
        EXPECT_EQ(result.error,
                  c.printed ? QString()
                            : QString("The printer reported an error. The page may "
                                      "not have been printed."));
    }
}

TEST_F(PdfPage, PaperFollowsTheLocalesMeasurement)
{
    // Paper sizes in points: Letter 8.5 x 11 inches, A4 210 x 297 mm.
    const struct
    {
        QLocale locale;
        QSizeF points;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {612, 792}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {595.3, 841.9}},
        {QLocale(QLocale::German, QLocale::Germany), {595.3, 841.9}},
        {QLocale(QLocale::Spanish, QLocale::Mexico), {595.3, 841.9}},
    };
    // Reads the first page tag's width and height in points.
    static const QRegularExpression page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    for (const auto &c : cases) {
        const QString path = m_dir.filePath(c.locale.name() + ".pdf");
        PdfPrinter pdf(path, c.locale);
        pdf.printLine("NUMORA  5");
        ASSERT_TRUE(pdf.endDoc().ok);
        const QStringList geometry = pageGeometry(path);
        ASSERT_FALSE(geometry.isEmpty()) << c.locale.name().toStdString();
        const auto m = page.match(geometry[0]);
        ASSERT_TRUE(m.hasMatch()) << geometry[0].toStdString();
        // A tolerance of one point covers A4's fractional size in points.
        EXPECT_NEAR(m.captured(1).toDouble(), c.points.width(), 1) << c.locale.name().toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), c.points.height(), 1) << c.locale.name().toStdString();
    }
}

} // namespace
} // namespace numora
