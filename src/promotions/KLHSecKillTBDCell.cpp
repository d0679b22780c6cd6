/*
 * Fills and lays out the row of a good whose sale has not begun, on top of the common row that
 * KLHSecKillPublicCell lays out. setModel shows the good, sets the button from its state, writes
 * the time and the reminder count, then lays out again. The time label sits kTimeGap below the
 * real price label, and the reminder count is right-aligned with its bottom on the time label's
 * bottom. heightFor measures by filling the cell itself, so the cell's width must be set before it
 * is called.
 */
#include "promotions/KLHSecKillTBDCell.h"

#include "kit/UIFontExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"

#include <QLabel>

namespace {
const QColor kGrey(134, 135, 136);
constexpr int kTimeGap = 20;
} // namespace

KLHSecKillTBDCell::KLHSecKillTBDCell(QWidget* parent)
    : KLHSecKillPublicCell(kReuseIdentifier, parent),
      tbdTimeLabel_(makeLabel(QStringLiteral("tbdTimeLabel"), UIFont::fontWithDevice(11), kGrey)),
      remindCountLabel_(makeLabel(QStringLiteral("remindCountLabel"), UIFont::fontWithDevice(11), kGrey))
{
}

void KLHSecKillTBDCell::setModel(const KLHSecKillProudctModel& model)
{
    model_ = model;
    showGoods(model);
    setButtonSelected(model.state);
    // The time shown is str2 when it holds a value, else str.
    tbdTimeLabel_->setText(model.str2.value_or(model.str));
    // An empty tixing shows as zero, giving "已有0人设置提醒".
    remindCountLabel_->setText(
        QStringLiteral("已有%1人设置提醒").arg(model.tixing.isEmpty() ? QStringLiteral("0") : model.tixing));
    // Only a reminded good swaps the button image; otherwise the image set by setButtonSelected
    // stays.
    if (model.isRemind)
        stateButton()->setImage(ImageLibrary::named(QStringLiteral("home_seckill_cancelReminder")));
    // Laid out after the texts change, so that adjustSize measures the new texts.
    layoutSubviews();
}

int KLHSecKillTBDCell::heightForModel(const KLHSecKillProudctModel& model, int width)
{
    // A throwaway unparented cell, given the picture's height so that the base layout has room to
    // work in.
    KLHSecKillTBDCell cell(nullptr);
    cell.resize(width, KLHSecKillPublicCell::kPictureSize);
    return cell.heightFor(model);
}

int KLHSecKillTBDCell::heightFor(const KLHSecKillProudctModel& model)
{
    setModel(model);
    // QRect::bottom is inclusive, hence the +1; the height is the lower of picture and time label,
    // plus kMargin (picture ending at 120 and label at 130 gives 131 + kMargin).
    return qMax(pictureBottom(), tbdTimeLabel_->geometry().bottom() + 1) + kMargin;
}

void KLHSecKillTBDCell::layoutSubviews()
{
    // The base layout runs first: the time label is placed from realPriceLabel's new geometry.
    KLHSecKillPublicCell::layoutSubviews();
    tbdTimeLabel_->adjustSize();
    tbdTimeLabel_->move(realPriceLabel()->x(), realPriceLabel()->geometry().bottom() + 1 + kTimeGap);
    remindCountLabel_->adjustSize();
    // Bottom-aligned with the time label: y is the time label's bottom edge minus this label's
    // height.
    remindCountLabel_->move(width() - kMargin - remindCountLabel_->width(),
                            tbdTimeLabel_->geometry().bottom() + 1 - remindCountLabel_->height());
}
