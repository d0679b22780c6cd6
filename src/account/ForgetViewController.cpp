/*
 * Builds two tab buttons with a brown indicator line under the selected one. Below them sit two
 * code-step views in the same place, with the e-mail one hidden. A tab tap goes through addTab's
 * handler to clickBtnMethod, which calls switchTo only for the tab not yet selected. switchTo
 * hides the other step, fades the chosen one in and slides the line across over kSwitchMs. Either
 * step reports its proved phone number or address through a delegate method, which pushes the
 * reset screen with that value as the user name.
 */
#include "account/ForgetViewController.h"

#include "account/AccountSteps.h"
#include "account/FirstEmailRegisterView.h"
#include "account/ResetPwdViewController.h"
#include "account/firstPhoneRegisterView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Window.h"

#include <QGraphicsOpacityEffect>

namespace {
constexpr int kTabHeight = 47;
// The system brown.
const QColor kBrown(153, 102, 51);
const QColor kGrey(128, 128, 128);

// Keeps a tab's checked state and its title colour in step; a black title marks the selected tab.
void setTabSelected(Button* tab, bool selected)
{
    tab->setChecked(selected);
    tab->setTitleColor(selected ? Qt::black : kGrey);
}

// Reuses the view's opacity effect when there is one, so repeated animation frames don't stack new
// effects.
void setAlpha(QWidget* view, qreal alpha)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
    // A view at full opacity draws without the effect's off-screen pass.
    effect->setEnabled(alpha < 1);
}
} // namespace

ForgetViewController::ForgetViewController() : switching_(new ClockAnimation(this))
{
    setTitle(QStringLiteral("重置密码"));
}

void ForgetViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initTabs();
    initSteps();
}

void ForgetViewController::initTabs()
{
    const int width = Window::screenSize().width();
    auto* header = new QWidget(view());
    // The header only parents the line. The tabs are made on view() after it, so they draw over
    // the same area.
    header->setGeometry(0, 0, width, kHeaderHeight);
    phoneBtn_ = addTab(QStringLiteral("手机找回"), PhoneTag, 0);
    emailBtn_ = addTab(QStringLiteral("邮箱找回"), EmailTag, width / 2);
    setTabSelected(phoneBtn_, true);
    line_ = new QWidget(header);
    line_->setObjectName(QStringLiteral("line"));
    // The line starts under the phone tab, half the screen wide, just below the 47-high tabs; 47 +
    // 3 stays within kHeaderHeight's 50.
    line_->setGeometry(0, kTabHeight, width / 2, 3);
    line_->setAutoFillBackground(true);
    QPalette palette = line_->palette();
    palette.setColor(QPalette::Window, kBrown);
    line_->setPalette(palette);
}

Button* ForgetViewController::addTab(const QString& title, int tag, int x)
{
    auto* tab = new Button(view());
    tab->setObjectName(title);
    tab->setText(title);
    tab->setFont(Font::systemFontOfSize(13));
    tab->setCheckable(true);
    tab->setBackgroundImage(ImageLibrary::named(QStringLiteral("logon_btn1")));
    tab->setBackgroundColor(Qt::white);
    tab->setCornerRadius(8);
    tab->setProperty("tag", tag);
    tab->setGeometry(x, 0, Window::screenSize().width() / 2, kTabHeight);
    setTabSelected(tab, false);
    // The tap's toggle is undone: only clickBtnMethod chooses the selected tab.
    connect(tab, &QAbstractButton::clicked, this, [this, tab] {
        tab->setChecked(!tab->isChecked());
        clickBtnMethod(tab);
    });
    return tab;
}

void ForgetViewController::initSteps()
{
    const QSize screen = Window::screenSize();
    phoneview_ = new firstPhoneRegisterView(view());
    phoneview_->setDelegate(this);
    emailView_ = new FirstEmailRegisterView(view());
    emailView_->setDelegate(this);
    for (CodeStepView* step :
         {static_cast<CodeStepView*>(phoneview_), static_cast<CodeStepView*>(emailView_)})
        step->setGeometry(0, kHeaderHeight, screen.width(), screen.height() / 3);
    emailView_->hide();
}

void ForgetViewController::clickBtnMethod(QAbstractButton* sender)
{
    const int tag = sender->property("tag").toInt();
    // A tap on the selected tab is ignored. Its checked state was restored before this call, so
    // isChecked is true only for the current tab.
    if ((tag != PhoneTag && tag != EmailTag) || sender->isChecked())
        return;
    switchTo(tag == EmailTag);
}

// The chosen step fades in while the indicator slides under its tab; the other step hides at once.
void ForgetViewController::switchTo(bool email)
{
    CodeStepView* shown = email ? static_cast<CodeStepView*>(emailView_) : phoneview_;
    CodeStepView* hidden = email ? static_cast<CodeStepView*>(phoneview_) : emailView_;
    // Setting zero opacity before show keeps the step from flashing at full strength before the
    // first frame.
    setAlpha(shown, 0);
    hidden->hide();
    shown->show();
    setTabSelected(phoneBtn_, !email);
    setTabSelected(emailBtn_, email);
    // The slide starts from the line's current x, not from a tab's edge.
    const int fromX = line_->x();
    const int toX = email ? Window::screenSize().width() / 2 : 0;
    switching_->start(kSwitchMs, ClockAnimation::Curve::EaseOut, [this, shown, fromX, toX](qreal progress) {
        // Example: going from 0 to 187 on a 375-wide screen, the line sits at qRound(93.5) = 94 at
        // progress 0.5.
        line_->move(fromX + qRound((toX - fromX) * progress), line_->y());
        setAlpha(shown, progress);
    });
}

void ForgetViewController::OnClickBtn(const QString& phone)
{
    pushReset(phone);
}

void ForgetViewController::OnClickEmailBtn(const QString& email)
{
    pushReset(email);
}

// Both tabs lead to the same reset screen; only the user name differs.
void ForgetViewController::pushReset(const QString& userName)
{
    auto reset = std::make_unique<ResetPwdViewController>();
    reset->setUserName(userName);
    AccountSteps::pushNext(this, std::move(reset));
}
