#include "tools/PreviewDialog.h"

#include "platform/Messages.h"
#include "tools/PreviewEngine.h"
#include "tools/PreviewPage.h"
#include "tools/core/PreviewFile.h"
#include "widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

constexpr QRect pagePlace(8, 8, 217, 241);

} // namespace

PreviewDialog::PreviewDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TViewW"), QStringLiteral("Wap эмулятор"), QSize(239, 302),
                  TitleButtons::Close),
      m_folders(PreviewFile::folders(QCoreApplication::applicationDirPath(),
                                     QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)))
{
    FormBuilder form(this);
    auto *frame = form.add<QFrame>("Bevel2", {6, 6, 222, 246});
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto *bottomLine = form.add<QFrame>("Bevel1", {8, 253, 217, 7});
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    QPushButton *refreshButton = form.button("bsSkinButton1", QStringLiteral("Обновить"), {152, 266, 75, 25});
    connect(refreshButton, &QPushButton::clicked, this, &PreviewDialog::refresh);
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::showEvent(QShowEvent *event)
{
    if (!m_view)
        createPageView();
    FixedDialog::showEvent(event);
}

void PreviewDialog::createPageView()
{
    PreviewEngine::allowRootWithoutSandbox();
    // Off the record: the preview keeps no cookies, cache or history on disk.
    m_profile = std::make_unique<QWebEngineProfile>();
    m_page = std::make_unique<PreviewPage>(m_profile.get(), nullptr);
    m_view = std::make_unique<QWebEngineView>(this);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    m_view->setGeometry(pagePlace);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setPage(m_page.get());
    m_view->show();
    connect(m_page.get(), &QWebEnginePage::loadFinished, this, &PreviewDialog::pageLoaded);
}

void PreviewDialog::refresh()
{
    const Document document = m_source ? m_source() : Document{};
    const PreviewFile::Written written = PreviewFile::write(m_folders, document.text, document.encoding);
    if (!written.ok) {
        Messages::error(this, QStringLiteral("Cannot create file \"%1\". %2").arg(written.path, written.error));
        return;
    }
    if (!m_view)
        createPageView();
    m_page->show(written.path, PreviewFile::charset(document.encoding));
}
