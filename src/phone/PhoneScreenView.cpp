#include "phone/PhoneScreenView.h"

#include "phone/core/PhoneScreenHtml.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QString kImageScheme = QStringLiteral("phone-image");

// Pictures a phone could hold. Anything larger shows its alt text, so that
// no deck makes the window read or decode a huge picture.
constexpr qint64 kLargestPictureFile = 256 * 1024;
constexpr int kLargestPictureSide = 1024;
constexpr int kLargestPictureMegabytes = 8;
constexpr qsizetype kMostPictures = 128;  // a screen shows fewer

QImage readPicture(const QFileInfo &file)
{
    if (file.size() > kLargestPictureFile)
        return {};
    QImageReader reader(file.filePath());
    reader.setAllocationLimit(kLargestPictureMegabytes);
    const QSize size = reader.size();
    if (size.width() > kLargestPictureSide || size.height() > kLargestPictureSide)
        return {};
    return reader.read();
}

// A text view that takes its pictures from the phone, never from disk by itself.
class ScreenText : public QTextBrowser
{
public:
    using Images = std::function<QImage(int number)>;

    ScreenText(QWidget *parent, Images images) : QTextBrowser(parent), m_images(std::move(images)) {}

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == kImageScheme)
            return m_images(name.path().toInt());
        return {};
    }

private:
    Images m_images;
};

// Where the focusable's anchor starts and ends in the document.
std::pair<int, int> anchorSpan(const QTextDocument *document, const QString &anchor)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() == anchor)
                return {fragment.position(), fragment.position() + fragment.length()};
        }
    }
    return {-1, -1};
}

// What changes when another card is shown (focus and values do not).
QString cardKey(const phone::Screen &screen)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(int(screen.state))
        .arg(screen.title)
        .arg(screen.lines.size())
        .arg(screen.focusables.size());
}

} // namespace

PhoneScreenView::PhoneScreenView(QWidget *parent)
    : QWidget(parent),
      m_title(new QLabel(this)),
      m_mode(new QLabel(m_title)),
      m_text(new ScreenText(this, [this](int serial) {
          for (const CachedImage &cached : std::as_const(m_images)) {
              if (cached.serial == serial)
                  return cached.image;
          }
          return QImage();
      }))
{
    setObjectName(QStringLiteral("phoneDisplay"));
    setFixedSize(176, 208);
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_title->setObjectName(QStringLiteral("phoneTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);
    m_mode->setObjectName(QStringLiteral("phoneTypingMode"));
    m_mode->setTextFormat(Qt::PlainText);
    m_mode->hide();
    m_text->setObjectName(QStringLiteral("phoneScreen"));
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setOpenLinks(false);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->document()->setDocumentMargin(2);
    m_text->document()->setDefaultStyleSheet(PhoneScreenHtml::styleSheet());
    layout->addWidget(m_title);
    layout->addWidget(m_text, 1);
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const int focusable = PhoneScreenHtml::focusableOf(url.toString());
        if (focusable >= 0)
            emit focusableClicked(focusable);
    });
}

bool PhoneScreenView::showScreen(const phone::Screen &screen)
{
    m_fullTitle = screen.title;
    showTitle();
    // A broken deck or a request that cannot go out shows on a title of another colour.
    const bool problem = screen.state == phone::Screen::State::Problem || screen.state == phone::Screen::State::NoNetwork;
    if (m_title->property("problem").toBool() != problem) {
        m_title->setProperty("problem", problem);
        m_title->style()->unpolish(m_title);
        m_title->style()->polish(m_title);
    }
    if (m_images.size() > kMostPictures)
        m_images.clear();  // a deck naming new pictures on every step keeps only the latest
    const QString html = PhoneScreenHtml::body(screen, [this](const QString &path) { return imageName(path); });
    if (html == m_shownHtml)
        return false;  // a timer tick changes nothing that is drawn
    // A card opens at its top, as on a phone; within it the screen follows the focus.
    const QString card = cardKey(screen);
    const bool sameCard = card == m_shownCard;
    const int scroll = sameCard ? m_text->verticalScrollBar()->value() : 0;
    m_shownHtml = html;
    m_shownCard = card;
    m_text->setHtml(html);
    m_text->verticalScrollBar()->setValue(scroll);
    if (sameCard && screen.focused >= 0)
        ensureFocusableShown(screen.focused);
    // A screen reader reads the card as the phone shows it.
    m_text->setAccessibleName(screen.title);
    m_text->setAccessibleDescription(m_text->toPlainText().remove(QChar(0x200B)));  // without the break chances
    return !sameCard;
}

void PhoneScreenView::setScreenSize(QSize size)
{
    setFixedSize(size);
    showTitle();
    m_images.clear();  // fitted to the old width
    m_shownHtml.clear();
}

// A title longer than the screen is cut at its end, as a phone does; the whole is its tooltip.
void PhoneScreenView::showTitle()
{
    const int room = width() - 2 * m_title->margin() - 6;
    m_title->setText(m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, room));
    m_title->setToolTip(m_title->text() == m_fullTitle ? QString() : m_fullTitle);
}

void PhoneScreenView::showTypingMode(const QString &mode)
{
    m_mode->setText(mode);
    m_mode->setAccessibleName(mode.isEmpty() ? QString() : QStringLiteral("Режим ввода: ") + mode);
    m_mode->adjustSize();
    m_mode->move(m_title->width() - m_mode->width() - 1, (m_title->height() - m_mode->height()) / 2);
    m_mode->setVisible(!mode.isEmpty());
}

// Pictures are read once while their file stays the same, and made to fit the screen's width.
QString PhoneScreenView::imageName(const QString &path)
{
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    auto cached = m_images.find(path);
    if (cached == m_images.end() || cached->modified != modified) {
        QImage image = readPicture(file);
        const int width = this->width() - 8;
        if (image.width() > width)
            image = image.scaledToWidth(width, Qt::SmoothTransformation);
        cached = m_images.insert(path, {modified, image, ++m_imagesRead});
    }
    if (cached->image.isNull())
        return {};
    return QStringLiteral("%1:%2").arg(kImageScheme).arg(cached->serial);
}

QRect PhoneScreenView::focusableRect(int focusable) const
{
    const auto [start, end] = anchorSpan(m_text->document(), PhoneScreenHtml::anchor(focusable));
    if (start < 0)
        return {};
    QTextCursor cursor(m_text->document());
    cursor.setPosition(start);
    QRect rect = m_text->cursorRect(cursor);
    cursor.setPosition(end);
    return rect.united(m_text->cursorRect(cursor));
}

bool PhoneScreenView::isFocusableShown(int focusable) const
{
    // Up and down only: a link on a nowrap line past the right edge scrolls into sight when focused.
    const QRect rect = focusableRect(focusable);
    return rect.isValid() && rect.bottom() >= 0 && rect.top() < m_text->viewport()->height();
}

bool PhoneScreenView::scrollLine(int direction)
{
    QScrollBar *bar = m_text->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + direction * m_text->fontMetrics().lineSpacing());
    return bar->value() != before;
}

void PhoneScreenView::ensureFocusableShown(int focusable)
{
    const QRect rect = focusableRect(focusable);
    if (!rect.isValid())
        return;
    QScrollBar *bar = m_text->verticalScrollBar();
    const int height = m_text->viewport()->height();
    if (rect.bottom() > height)
        bar->setValue(bar->value() + rect.bottom() - height + 2);
    if (rect.top() < 0)
        bar->setValue(bar->value() + rect.top() - 2);
    // Sideways only as far as the focus needs: a wrapped line brings the screen back to its left.
    QScrollBar *side = m_text->horizontalScrollBar();
    const int left = rect.left() + side->value();
    const int right = rect.right() + side->value();
    const int width = m_text->viewport()->width();
    side->setValue(right <= width ? 0 : std::min(left, right - width + 4));
}
