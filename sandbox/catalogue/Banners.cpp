/*
 * Defines the home screen's four banner slides and renders each one into a picture. records lists
 * the slides for the slides request, with the addresses of their pictures and of the pages they
 * open. textsOf is the one description of a slide's three texts: draw paints them and texts hands
 * out the same list.
 */
#include "sandbox/catalogue/Banners.h"

#include "sandbox/core/SandboxContext.h"
#include "sandbox/images/FittedText.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/images/SampleArt.h"

#include <QJsonObject>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace Banners {

namespace {
struct Slide
{
    QString headline;
    QString caption;
    QString glyph;
    // The request string of the page the slide opens.
    QString page;
    QColor from;
    QColor to;
};

const QList<Slide>& slides()
{
    static const QList<Slide> all{
        {QStringLiteral("新人专享 领券立减"), QStringLiteral("三步学会领券购物，下单就拿返利"),
         QStringLiteral("券"), QStringLiteral("mod=wap&act=help&ctrl=course"), SampleArt::kAccent,
         QColor(255, 140, 80)},
        {QStringLiteral("一元抢购 每日十点"), QStringLiteral("好物一元起，手慢无"), QStringLiteral("抢"),
         QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"), QColor(255, 94, 98), QColor(255, 183, 77)},
        {QStringLiteral("天天领券 省钱又返利"), QStringLiteral("全场优惠券，每天更新"), QStringLiteral("省"),
         QStringLiteral("mod=wap&act=coupon&ctrl=take"), QColor(142, 45, 226), QColor(236, 64, 122)},
        {QStringLiteral("会员升级 返利加倍"), QStringLiteral("等级越高，返利越多"), QStringLiteral("V"),
         QStringLiteral("mod=wap&act=memgrade&ctrl=grade"), QColor(0, 150, 199), QColor(0, 198, 255)},
    };
    return all;
}

// The button's box is shared by its rounded background and its centred text, so the two line up.
const QRectF kPill(50, 220, 180, 54);
// 2: the texts shrink to fit their boxes.
constexpr int kRevision = 2;

QString pictureName(qsizetype index)
{
    // Index 0 becomes "banner-1", the same number that the slide's slide_id carries.
    return QStringLiteral("banner-%1").arg(index + 1);
}

QFont bannerFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QList<FittedText> textsOf(const Slide& slide)
{
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // The order of headline, caption and button is what draw and the callers of texts index by.
    return {FittedText(slide.headline, bannerFont(52, QFont::Bold), QRectF(48, 70, 460, 80), left),
            FittedText(slide.caption, bannerFont(28, QFont::Normal), QRectF(50, 150, 460, 50), left),
            FittedText(QStringLiteral("立即查看 ›"), bannerFont(26, QFont::Bold), kPill, Qt::AlignCenter)};
}

QImage draw(const Slide& slide)
{
    QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient backdrop(0, 0, kPictureSize.width(), kPictureSize.height());
    backdrop.setColorAt(0, slide.from);
    backdrop.setColorAt(1, slide.to);
    // The gradient covers every pixel of the new image, which starts out uninitialised.
    painter.fillRect(image.rect(), backdrop);
    for (const auto& [centre, radius] :
         {std::pair{QPointF(690, 40), 120.0}, std::pair{QPointF(520, 330), 90.0},
          std::pair{QPointF(40, 300), 60.0}}) {
        QPainterPath bubble;
        bubble.addEllipse(centre, radius, radius);
        painter.fillPath(bubble, QColor(255, 255, 255, 30));
    }
    const QList<FittedText> texts = textsOf(slide);
    painter.setPen(Qt::white);
    // The headline and caption are drawn in white. The pill is filled before its text so that the
    // text stays on top.
    texts.at(0).draw(painter);
    texts.at(1).draw(painter);
    QPainterPath button;
    // A corner radius of 27, half the pill's 54-pixel height, makes the pill's ends fully round.
    button.addRoundedRect(kPill, 27, 27);
    painter.fillPath(button, Qt::white);
    // The button text takes the slide's first colour so that it shows on the white pill.
    painter.setPen(slide.from);
    texts.at(2).draw(painter);
    // The round icon is drawn last, into the fixed kIcon square to the right of the texts.
    painter.drawImage(kIcon, SampleArt::roundIcon(slide.glyph, slide.to, slide.from));
    return image;
}
} // namespace

QJsonArray records(const SandboxContext& context)
{
    QJsonArray list;
    for (qsizetype i = 0; i < slides().size(); ++i) {
        const Slide& slide = slides().at(i);
        // The url joins the base address and the slide's request string with nothing in between.
        list.append(QJsonObject{
            {QStringLiteral("slide_id"), QString::number(i + 1)},
            {QStringLiteral("title"), slide.headline},
            {QStringLiteral("img"), context.imageUrl(pictureName(i))},
            {QStringLiteral("url"), QString(context.baseAddress() + slide.page)},
        });
    }
    return list;
}

QList<FittedText> texts(qsizetype index)
{
    // index must lie between 0 and count() - 1.
    return textsOf(slides().at(index));
}

qsizetype count()
{
    return slides().size();
}

void addPictures(ImageLibrary& images)
{
    for (qsizetype i = 0; i < slides().size(); ++i) {
        const Slide& slide = slides().at(i);
        // Each drawer holds its own copy of the slide and is registered together with the
        // revision.
        images.add(
            pictureName(i), [slide] { return draw(slide); }, kRevision);
    }
}

} // namespace Banners
