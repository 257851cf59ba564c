#include "tools/PreviewView.h"

#include "text/core/PrivateFile.h"
#include "tools/core/PreviewFile.h"

#include <QTextDocument>

namespace {

// A picture bigger than this is not a WAP page's.
constexpr qint64 resourceLimit = 4 << 20;

} // namespace

PreviewView::PreviewView(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QTextBrowser::anchorClicked, this, &PreviewView::follow);
}

void PreviewView::showPage(const QString &html, const QString &pageFolder)
{
    m_folder = pageFolder;
    setHtml(PreviewFile::forRichText(html));
}

QVariant PreviewView::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QString file = PreviewFile::resourceFile(m_folder, name);
    if (file.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = PrivateFile::read(file, resourceLimit);
    return bytes ? QVariant(*bytes) : QVariant();
}

void PreviewView::follow(const QUrl &link)
{
    if (PreviewFile::isInsidePage(link))
        scrollToAnchor(link.fragment());
}
