// The preview in Qt's rich-text view: the page written byte for byte, read
// back in the document's encoding with its style block applied, no script
// run, nothing fetched from the network or from outside the page's folder,
// and links that move only within the page.
#include "DocumentWindow.h"
#include "FileContents.h"
#include "TestSupport.h"
#include "tools/PreviewDialog.h"
#include "tools/PreviewView.h"
#include "tools/core/PreviewFile.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace TestSupport;

namespace {

// Where the first occurrence of `text` is drawn in the view's viewport.
QPoint placeOf(PreviewView *view, const QString &text)
{
    QTextCursor cursor = view->document()->find(text);
    cursor.setPosition(cursor.selectionStart() + 1);
    return view->cursorRect(cursor).center();
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialog = std::make_unique<PreviewDialog>();
        // Shown without exec here, so only the error box below is modal.
        m_dialog->setWindowModality(Qt::NonModal);
        m_dialog->setFolders({m_dir->path()});
        m_dialog->setDocumentSource([this] { return PreviewDialog::Document{m_text, m_encoding}; });
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    void cleanup()
    {
        m_dialog.reset();
        m_dir.reset();
    }

    void emptyUntilRefreshed()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Wap эмулятор"));
        QCOMPARE(m_dialog->size(), QSize(239, 302));
        PreviewView *view = m_dialog->pageView();
        QCOMPARE(view->objectName(), QStringLiteral("WebBrowser1"));
        QCOMPARE(view->geometry(), QRect(8, 8, 217, 241));
        QVERIFY(view->toPlainText().isEmpty());
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("view.html"))));
        QCOMPARE(refreshButton()->geometry(), QRect(152, 266, 75, 25));
    }

    // The file holds the document's own bytes; the view shows its characters
    // in the style block's font, and a screen reader reads them.
    void showsTheDocumentsCyrillic_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("stored");
        const QString text = QStringLiteral("<?xml version=\"1.0\"?><wml><card id=\"a\"><p>Съешь ещё</p></card></wml>");
        QTest::newRow("ANSI") << TextEncoding::Ansi << cp1251(text);
        QTest::newRow("UTF-8") << TextEncoding::Utf8 << text.toUtf8();
    }
    void showsTheDocumentsCyrillic()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, stored);
        m_text = QStringLiteral("<?xml version=\"1.0\"?><wml><card id=\"a\"><p>Съешь ещё</p></card></wml>").toUtf8();
        m_encoding = encoding;
        refresh();
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("view.html"))), PreviewFile::styleBlock() + stored);
        PreviewView *view = m_dialog->pageView();
        QCOMPARE(view->toPlainText().trimmed(), QStringLiteral("Съешь ещё"));
        const QTextCharFormat shown = view->document()->begin().begin().fragment().charFormat();
        QCOMPARE(shown.font().family(), QStringLiteral("Arial"));
        QCOMPARE(shown.font().pointSizeF(), 8.0);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
        QVERIFY(accessible && accessible->textInterface());
        QVERIFY(accessible->textInterface()->text(0, accessible->textInterface()->characterCount())
                    .contains(QStringLiteral("Съешь ещё")));
    }

    // No script runs; a picture comes from the page's folder only, never
    // from the network or another folder.
    void runsNoScriptAndFetchesOnlyFromItsFolder()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString remote = QStringLiteral("http://127.0.0.1:%1/img.png").arg(server.serverPort());
        QTemporaryDir elsewhere;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_dir->filePath(QStringLiteral("own.png"))));
        QVERIFY(picture.save(elsewhere.filePath(QStringLiteral("other.png"))));
        m_text = QStringLiteral("<p>A<script>document.write('SCRIPT-RAN')</script></p>"
                                "<img src=\"own.png\"><img src=\"%1\"><img src=\"%2\"><img src=\"../x/own.png\">")
                     .arg(remote, QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("other.png"))).toString())
                     .toUtf8();
        refresh();
        PreviewView *view = m_dialog->pageView();
        QVERIFY(!view->toPlainText().contains(QLatin1String("RAN")));
        QTest::qWait(50);  // a connection, had one been made, would have arrived
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!view->loadResource(QTextDocument::ImageResource, QUrl(remote)).isValid());
        QVERIFY(!view->loadResource(QTextDocument::ImageResource,
                                    QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("other.png"))))
                     .isValid());
        QVERIFY(!view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("../x/own.png"))).isValid());
        QVERIFY(view->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("own.png"))).isValid());
        QVERIFY(view->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("own.png"))).isValid());
    }

    // A link inside the page moves within it; one to another file or to
    // the network leads nowhere.
    void linksStayInsideThePage()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        writeFile(m_dir->filePath(QStringLiteral("other.html")), "<p>OTHER</p>");
        QString filler;
        for (int i = 0; i < 60; ++i)
            filler += QStringLiteral("<p>line %1</p>").arg(i);
        m_text = QStringLiteral("<p><a href=\"other.html\">file</a></p><p><a href=\"http://127.0.0.1:%1/\">network</a></p>"
                                "<p><a href=\"#end\">inside</a></p>%2<p><a name=\"end\">end</a></p>")
                     .arg(server.serverPort())
                     .arg(filler)
                     .toUtf8();
        refresh();
        PreviewView *view = m_dialog->pageView();
        const QString page = view->toPlainText();
        for (const QString &link : {QStringLiteral("file"), QStringLiteral("network")}) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, placeOf(view, link));
            QCOMPARE(view->toPlainText(), page);
            QCOMPARE(view->verticalScrollBar()->value(), 0);
        }
        QVERIFY(view->source().isEmpty());
        QVERIFY(!server.hasPendingConnections());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, placeOf(view, QStringLiteral("inside")));
        QVERIFY(view->verticalScrollBar()->value() > 0);
        QCOMPARE(view->toPlainText(), page);
    }

    // Only "Обновить" changes the page: a later showing shows the last one,
    // and a page that cannot be written leaves the old one with an error.
    void keepsTheLastPage()
    {
        m_text = "<p>first</p>";
        refresh();
        m_dialog->hide();
        m_text = "<p>second</p>";
        m_dialog->show();
        QCOMPARE(m_dialog->pageView()->toPlainText().trimmed(), QStringLiteral("first"));

        writeFile(m_dir->filePath(QStringLiteral("file")), "x");
        m_dialog->setFolders({m_dir->filePath(QStringLiteral("file/bin"))});
        ModalAnswer error(QStringLiteral("OK"));
        refreshButton()->click();
        QTRY_VERIFY(error.seen());
        QCOMPARE(error.box().title, QStringLiteral("Tavrena Pro"));
        QVERIFY(error.box().text.contains(QLatin1String("view.html")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->pageView()->toPlainText().trimmed(), QStringLiteral("first"));

        m_dialog->setFolders({m_dir->path()});
        refresh();
        QCOMPARE(m_dialog->pageView()->toPlainText().trimmed(), QStringLiteral("second"));
    }

    // Chosen from the real window's menu, the preview shows the document
    // opened there, from its Windows-1251 file.
    void fromTheMainWindow()
    {
        const QString file = m_dir->filePath(QStringLiteral("page.wml"));
        writeFile(file, cp1251(QStringLiteral("<p>Съешь ещё</p>")));
        DocumentWindow w;
        w.program.forms().tools.preview->setFolders({m_dir->path()});
        w.open(file);
        QString text;
        onNextModal([&text](QWidget *dialog) {
            auto *preview = qobject_cast<PreviewDialog *>(dialog);
            preview->findChild<QPushButton *>(QStringLiteral("bsSkinButton1"))->click();
            text = preview->pageView()->toPlainText();
            dialog->close();
        });
        w.run("Wap1");
        QCOMPARE(text.trimmed(), QStringLiteral("Съешь ещё"));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("view.html"))),
                 PreviewFile::styleBlock() + cp1251(QStringLiteral("<p>Съешь ещё</p>")));
    }

private:
    QPushButton *refreshButton() const { return m_dialog->findChild<QPushButton *>(QStringLiteral("bsSkinButton1")); }

    void refresh()
    {
        QCOMPARE(refreshButton()->text(), QStringLiteral("Обновить"));
        refreshButton()->click();
    }

    TempHome m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreviewDialog> m_dialog;
    QByteArray m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
