#include "tools/AboutDialog.h"

#include "platform/DesktopOpener.h"
#include "tools/ProductLinks.h"
#include "widgets/FormBuilder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Where each link label stands, in the order of the links table.
constexpr QPoint linkPlaces[] = {{56, 144}, {56, 160}, {56, 176}, {8, 230}};

QLabel *link(FormBuilder &form, const ProductLinks::Link &row, QPoint at)
{
    const QString address = ProductLinks::address(row.target).toString();
    QLabel *label = form.label(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(),
                                                                             QString::fromUtf8(row.caption)),
                               at);
    label->setObjectName(QLatin1String(row.name));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setToolTip(address);
    label->adjustSize();
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString &target) { DesktopOpener::open(QUrl(target)); });
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TAbout"), QStringLiteral("О программе Tavrena"), QSize(310, 257),
                  TitleButtons::None)
{
    FormBuilder form(this);
    auto *banner = form.add<QLabel>("Image1", {0, 0, 309, 78});
    banner->setPixmap(QPixmap(QStringLiteral(":/about.jpg")));
    form.separator({3, 77}, 302)->setObjectName(QStringLiteral("Bevel1"));

    QLabel *name = form.label(QStringLiteral("Tavrena"), {56, 80}, QFont::Bold);
    QFont big = name->font();
    big.setPixelSize(19);
    name->setFont(big);
    name->setGeometry(56, 80, 104, 24);
    name->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    QLabel *versionCaption = form.label(QStringLiteral("Версия:"), {56, 104});
    versionCaption->setObjectName(QStringLiteral("bsSkinStdLabel2"));
    QLabel *version = form.label(QStringLiteral("0.6 Pro (17.05.2007)"), {98, 104});
    version->setObjectName(QStringLiteral("bsSkinStdLabel5"));
    QLabel *purpose = form.label(QStringLiteral("Программа для создания WAP сайтов."), {56, 120});
    purpose->setObjectName(QStringLiteral("bsSkinStdLabel3"));
    // The licence fits the designed box only as a tooltip of what names the program.
    for (QWidget *about : std::initializer_list<QWidget *>{banner, name, versionCaption, version, purpose})
        about->setToolTip(ProductLinks::licenceNotice);
    form.separator({56, 137}, 241)->setObjectName(QStringLiteral("Bevel2"));

    for (std::size_t i = 0; i < std::size(ProductLinks::aboutLinks); ++i)
        link(form, ProductLinks::aboutLinks[i], linkPlaces[i]);

    QFrame *lowerLine = form.separator({56, 196}, 241);
    lowerLine->setObjectName(QStringLiteral("Bevel3"));
    lowerLine->resize(241, 5);

    QPushButton *close = form.button("bsSkinButton1", QStringLiteral("Закрыть"), {223, 221, 75, 25});
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the box, wherever the focus is.
    close->setDefault(true);
    close->setFocus();
}
