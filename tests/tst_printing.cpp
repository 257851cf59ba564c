// Printing the document to a real PDF file, read back with pdftotext: the
// whole text as stored, wrapped where too wide, tabs, form feeds, the page
// break rule, the editor's font, the job's name, cancelling and no printer.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "platform/PrinterChooser.h"
#include "print/PrintCommands.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <Qsci/qscilexer.h>

using namespace TestSupport;

namespace {

// Stands in for the print dialog: confirms with a PDF file as the printer, or cancels.
class PdfChooser : public PrinterChooser
{
public:
    PdfChooser(QString file, bool confirm) : m_file(std::move(file)), m_confirm(confirm) {}
    bool choose(QPrinter &printer, QWidget *) override
    {
        ++shown;
        if (!m_confirm)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        return true;
    }
    int shown = 0;

private:
    QString m_file;
    bool m_confirm;
};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, as laid out.
QStringList pdfPages(const QString &pdf)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(u'\f');
    pages.removeLast();  // after the last page's form feed
    return pages;
}

QStringList nonEmptyLines(const QString &page)
{
    QStringList lines = page.split(u'\n');
    lines.removeAll(QString());
    return lines;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<DocumentWindow> m_window;
    PdfChooser *m_chooser = nullptr;

    QString pdf() const { return m_dir.filePath(QStringLiteral("out.pdf")); }
    Edit *edit() const { return m_window->edit(); }

    // Prints the text through "Печать..." to the PDF.
    QStringList print(const QString &text)
    {
        edit()->setWholeText(text);
        m_window->run("N8");
        return pdfPages(pdf());
    }

private slots:
    void init()
    {
        QFile::remove(pdf());
        m_window = std::make_unique<DocumentWindow>();
        auto chooser = std::make_unique<PdfChooser>(pdf(), true);
        m_chooser = chooser.get();
        m_window->program.printing().setPrinterChooser(std::move(chooser));
    }
    void cleanup() { m_window.reset(); }

    void wideLinesTabsAndFormFeed()
    {
        const QString wide = QStringLiteral("<p>") + QString(200, u'x') + QStringLiteral("END</p>");
        const QStringList pages = print(QStringLiteral("first\tsecond\r\n") + wide + QStringLiteral("\r\nbefore\fafter\r\nнет"));
        QCOMPARE(m_chooser->shown, 1);
        QCOMPARE(pages.size(), 2);
        const QStringList one = nonEmptyLines(pages[0]);
        // A tab reaches the ninth column of a fixed-pitch font.
        QCOMPARE(one.value(0).trimmed(), QStringLiteral("first   second"));
        // The wide line goes on at the left edge of the following lines, nothing lost.
        QVERIFY2(one.size() >= 4, qPrintable(one.join(u'\n')));
        QVERIFY(one.value(1).trimmed().startsWith(QStringLiteral("<p>xxx")));
        QString joined;
        for (int i = 1; i + 1 < one.size(); ++i)
            joined += one[i].trimmed();
        QCOMPARE(joined, wide);
        QCOMPARE(one.constLast().trimmed(), QStringLiteral("before"));
        // The form feed: the rest of its line opens the next page.
        QCOMPARE(nonEmptyLines(pages[1]), QStringList({QStringLiteral("after"), QStringLiteral("нет")}));
        QCOMPARE(pages[0].indexOf(QStringLiteral("first")), 0);  // from the top left of the printable area
    }

    // Lines advance by the text height plus 2 pixels; a page ends when the
    // next line would start below the page height less twice a line's height.
    void pageBreakRule()
    {
        QStringList lines;
        for (int i = 1; i <= 300; ++i)
            lines << QStringLiteral("line %1").arg(i);
        const QStringList pages = print(lines.join(QStringLiteral("\r\n")));

        QPrinter &printer = m_window->program.printing().printer();
        const qreal height = QFontMetricsF(edit()->lexer()->font(0), &printer).height();
        const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
        int perPage = 1;
        while (perPage * (height + 2) <= pageHeight - 2 * height)
            ++perPage;

        QCOMPARE(pages.size(), (300 + perPage - 1) / perPage);
        const QStringList first = nonEmptyLines(pages[0]);
        QCOMPARE(first.size(), perPage);
        QCOMPARE(first.constLast().trimmed(), QStringLiteral("line %1").arg(perPage));
        QCOMPARE(nonEmptyLines(pages[1]).value(0).trimmed(), QStringLiteral("line %1").arg(perPage + 1));
        QCOMPARE(nonEmptyLines(pages.constLast()).constLast().trimmed(), QStringLiteral("line 300"));
    }

    void editorFontAndJobName()
    {
        print(QStringLiteral("text"));
        QVERIFY(run(QStringLiteral("pdffonts"), {pdf()}).contains(QStringLiteral("LiberationMono")));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf()}).contains(QStringLiteral("Tavrena - Noname.wml")));

        QFont changed(QStringLiteral("DejaVu Sans"));
        changed.setPointSize(20);
        edit()->lexer()->setFont(changed);
        print(QStringLiteral("text"));
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf()});
        QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans")) && !fonts.contains(QStringLiteral("LiberationMono")),
                 qPrintable(fonts));
    }

    void emptyDocumentIsOneBlankPage()
    {
        const QStringList pages = print(QString());
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].trimmed().isEmpty());
    }

    void cancelPrintsNothingAndKeepsThePrinter()
    {
        print(QStringLiteral("first job"));
        QFile::remove(pdf());
        m_window->program.printing().setPrinterChooser(std::make_unique<PdfChooser>(m_dir.filePath("other.pdf"), false));
        m_window->run("N8");
        QVERIFY(!QFile::exists(pdf()));
        QVERIFY(!QFile::exists(m_dir.filePath("other.pdf")));
        QCOMPARE(m_window->program.printing().printer().outputFileName(), pdf());
    }

    // Qt's dialog writes a newly chosen printer (or file) and page set-up into
    // the printer while it is open; cancelled, the printer is as it was.
    void cancelledDialogPutsThePrinterBack()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdf());
        printer.setPageOrientation(QPageLayout::Portrait);
        const QPageLayout layout = printer.pageLayout();
        bool shown = false;
        onNextModal([&](QWidget *window) {
            auto *dialog = qobject_cast<QPrintDialog *>(window);
            shown = dialog && dialog->windowTitle() == QStringLiteral("Печать");
            if (dialog) {
                QPrinter *open = dialog->printer();
                open->setOutputFileName(m_dir.filePath("other.pdf"));
                open->setPageOrientation(QPageLayout::Landscape);
                open->setCopyCount(3);
                open->setDuplex(QPrinter::DuplexLongSide);
            }
            window->close();
        });
        QVERIFY(!runPrintDialog(printer, &m_window->main));
        QVERIFY(shown);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), pdf());
        QVERIFY(printer.pageLayout().isEquivalentTo(layout));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.copyCount(), 1);
        QCOMPARE(printer.duplex(), QPrinter::DuplexNone);
    }

    // The toolbar button runs the same command.
    void toolbarButtonPrints()
    {
        edit()->setWholeText(QStringLiteral("from the button"));
        m_window->run("bsSkinSpeedButton4");
        QCOMPARE(nonEmptyLines(pdfPages(pdf()).value(0)).value(0).trimmed(), QStringLiteral("from the button"));
    }

    void noPrinterAtAll()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has printers");
        m_window->program.printing().setPrinterChooser(std::make_unique<DialogPrinterChooser>());
        ModalAnswer answer(QStringLiteral("OK"));
        m_window->run("N8");
        QVERIFY(answer.seen());
        QCOMPARE(answer.box().title, QStringLiteral("Tavrena Pro"));
        QCOMPARE(answer.box().text, QStringLiteral("There are no printers in your system!"));
        QCOMPARE(answer.box().buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!QFile::exists(pdf()));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
