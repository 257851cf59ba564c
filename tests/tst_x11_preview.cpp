// The preview in a real web view under X: the page written, the document's
// Cyrillic text shown, no script run, no way out through links or addresses.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "tools/PreviewDialog.h"
#include "tools/PreviewEngine.h"
#include "tools/PreviewPage.h"
#include "tools/core/PreviewFile.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace TestSupport;

namespace {

// The page's text as the view shows it (read without any script of the page).
QString pageText(QWebEngineView *view)
{
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString &t) {
        text = t;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer from the page>");
    return text;
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PreviewEngine::prepare(); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dialog = std::make_unique<PreviewDialog>();
        // Shown without exec here, so only the error box below is modal.
        m_dialog->setWindowModality(Qt::NonModal);
        m_dialog->setFolders({m_dir->path()});
        m_dialog->setDocumentSource([this] { return PreviewDialog::Document{m_text, m_encoding}; });
    }
    void cleanup()
    {
        m_dialog.reset();
        m_dir.reset();
    }

    void viewMadeOnFirstShowingAndEmptyUntilRefreshed()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Wap эмулятор"));
        QCOMPARE(m_dialog->size(), QSize(239, 302));
        QVERIFY(!m_dialog->pageView());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QWebEngineView *view = m_dialog->pageView();
        QVERIFY(view);
        QCOMPARE(view->geometry(), QRect(8, 8, 217, 241));
        QVERIFY(view->url().isEmpty());
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("view.html"))));
        QCOMPARE(refreshButton()->geometry(), QRect(152, 266, 75, 25));
    }

    void showsTheDocumentsCyrillic_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("stored");
        const QString text = QStringLiteral("<p>Ёж</p>");
        QTest::newRow("ANSI") << TextEncoding::Ansi << cp1251(text);
        QTest::newRow("UTF-8") << TextEncoding::Utf8 << text.toUtf8();
    }
    void showsTheDocumentsCyrillic()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, stored);
        m_text = QStringLiteral("<p>Ёж</p>").toUtf8();
        m_encoding = encoding;
        refresh();
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("view.html"))), PreviewFile::styleBlock() + stored);
        QCOMPARE(m_dialog->pageView()->url(), PreviewPage::address());
        QCOMPARE(pageText(m_dialog->pageView()).trimmed(), QStringLiteral("Ёж"));
    }

    void runsNoScript()
    {
        m_text = "<p>A</p><script>document.write('SCRIPT-RAN');</script>"
                 "<img src=\"x\" onerror=\"document.body.innerHTML='HANDLER-RAN'\">";
        refresh();
        const QString text = pageText(m_dialog->pageView());
        QVERIFY2(text.contains(QLatin1String("A")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("RAN")), qPrintable(text));
    }

    // A link inside the page moves within it; one to another file or to the
    // network, an image from the network or a frame with another file leads nowhere.
    void staysInsideThePage()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        writeFile(m_dir->filePath(QStringLiteral("other.html")), "<p>OTHER</p>");
        const QString style = QStringLiteral("style=\"display:block;height:40px;font-size:30px\"");
        m_text = QStringLiteral("<a %1 href=\"#end\">inside</a><a %1 href=\"other.html\">file</a>"
                                "<a %1 href=\"%2\">network</a><img src=\"%2img.gif\">"
                                "<iframe src=\"other.html\"></iframe><p id=\"end\">end</p>")
                     .arg(style, remote)
                     .toUtf8();
        refresh();
        QWebEngineView *view = m_dialog->pageView();
        const QUrl page = view->url();
        QWidget *surface = view->focusProxy();
        QVERIFY(surface);

        for (int y : {68, 108}) {
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, y));
            QTest::qWait(1000);  // the engine has no event for a navigation it refuses
            QCOMPARE(view->url(), page);
        }
        QVERIFY(!server.hasPendingConnections());
        QVERIFY(!pageText(view).contains(QLatin1String("OTHER")));
        // The clicks do land: the link inside the page works (and scrolls it).
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(30, 28));
        QTRY_COMPARE_WITH_TIMEOUT(view->url().fragment(), QStringLiteral("end"), 10000);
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
        QCOMPARE(pageText(m_dialog->pageView()).trimmed(), QStringLiteral("first"));

        writeFile(m_dir->filePath(QStringLiteral("file")), "x");
        m_dialog->setFolders({m_dir->filePath(QStringLiteral("file/bin"))});
        ModalAnswer error(QStringLiteral("OK"));
        refreshButton()->click();
        QTRY_VERIFY(error.seen());
        QCOMPARE(error.box().title, QStringLiteral("Tavrena Pro"));
        QVERIFY(error.box().text.contains(QLatin1String("view.html")));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(pageText(m_dialog->pageView()).trimmed(), QStringLiteral("first"));

        m_dialog->setFolders({m_dir->path()});
        refresh();
        QCOMPARE(pageText(m_dialog->pageView()).trimmed(), QStringLiteral("second"));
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
            QSignalSpy loaded(preview, &PreviewDialog::pageLoaded);
            preview->findChild<QPushButton *>(QStringLiteral("bsSkinButton1"))->click();
            if (loaded.wait(20000))
                text = pageText(preview->pageView());
            dialog->close();
        });
        w.run("Wap1");
        QCOMPARE(text.trimmed(), QStringLiteral("Съешь ещё"));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("view.html"))),
                 PreviewFile::styleBlock() + cp1251(QStringLiteral("<p>Съешь ещё</p>")));
    }

private:
    QPushButton *refreshButton() const { return m_dialog->findChild<QPushButton *>(QStringLiteral("bsSkinButton1")); }

    // Presses "Обновить" with the dialog shown and waits for the page.
    void refresh()
    {
        if (!m_dialog->isVisible()) {
            m_dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        }
        QSignalSpy loaded(m_dialog.get(), &PreviewDialog::pageLoaded);
        QCOMPARE(refreshButton()->text(), QStringLiteral("Обновить"));
        refreshButton()->click();
        QVERIFY(loaded.wait(20000));
        QCOMPARE(loaded.first().first().toBool(), true);
    }

    TempHome m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreviewDialog> m_dialog;
    QByteArray m_text;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

QTEST_MAIN(TestPreview)
#include "tst_x11_preview.moc"
