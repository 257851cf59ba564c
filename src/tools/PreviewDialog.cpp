#include "tools/PreviewDialog.h"

#include "platform/Messages.h"
#include "text/core/PrivateFile.h"
#include "tools/PreviewView.h"
#include "tools/core/PreviewFile.h"
#include "widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QStandardPaths>

namespace {

constexpr QRect pagePlace(8, 8, 217, 241);
// The page as written is read back whole; a document is never this long.
constexpr qint64 pageLimit = qint64(1) << 30;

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
    m_view = form.add<PreviewView>("WebBrowser1", pagePlace);
    auto *bottomLine = form.add<QFrame>("Bevel1", {8, 253, 217, 7});
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    QPushButton *refreshButton = form.button("bsSkinButton1", QStringLiteral("Обновить"), {152, 266, 75, 25});
    connect(refreshButton, &QPushButton::clicked, this, &PreviewDialog::refresh);
}

void PreviewDialog::refresh()
{
    const Document document = m_source ? m_source() : Document{};
    const PreviewFile::Written written = PreviewFile::write(m_folders, document.text, document.encoding);
    QString error = written.error;
    // The view shows the file as written, read back in the document's encoding.
    const std::optional<QByteArray> page = written.ok ? PrivateFile::read(written.path, pageLimit, &error)
                                                       : std::nullopt;
    if (!page) {
        Messages::error(this, QStringLiteral("Cannot create file \"%1\". %2").arg(written.path, error));
        return;
    }
    m_view->showPage(PreviewFile::decode(*page, document.encoding), QFileInfo(written.path).absolutePath());
}
