#include "platform/ui/TransformEffect.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// A white stage with a black 40 x 20 box at (100, 100).
struct Stage
{
    QWidget stage;
    QWidget* box = new QWidget(&stage);
    TransformEffect* effect = new TransformEffect(box);

    Stage()
    {
        stage.resize(240, 220);
        stage.setAutoFillBackground(true);
        QPalette white = stage.palette();
        white.setColor(QPalette::Window, Qt::white);
        stage.setPalette(white);
        box->setGeometry(100, 100, 40, 20);
        box->setAutoFillBackground(true);
        QPalette black = box->palette();
        black.setColor(QPalette::Window, Qt::black);
        box->setPalette(black);
        stage.show();
    }

    QColor at(int x, int y) { return stage.grab().toImage().pixelColor(x, y); }
};
} // namespace

TEST(TransformEffect, ScalesTheDrawingAboutTheCentrePastTheFrame)
{
    Stage s;
    EXPECT_EQ(s.at(98, 110), QColor(Qt::white));
    s.effect->setScale(1.5);
    EXPECT_EQ(s.at(92, 110), QColor(Qt::black)) << "drawn past the left edge";
    EXPECT_EQ(s.at(120, 96), QColor(Qt::black));
    EXPECT_EQ(s.box->geometry(), QRect(100, 100, 40, 20)) << "the frame stays";

    s.effect->setScale(0.5);
    EXPECT_EQ(s.at(102, 102), QColor(Qt::white)) << "the former drawing is gone";
    EXPECT_EQ(s.at(120, 110), QColor(Qt::black));
}

// On screen, over an opaque view as on every screen of the app: the area a larger drawing covered is
// painted again as it shrinks, and nothing of it stays in the window.
TEST(TransformEffect, AShrinkingDrawingLeavesNothingOnScreen)
{
    Stage s;
    auto* view = new QWidget(&s.stage);
    view->setGeometry(s.stage.rect());
    view->setAutoFillBackground(true);
    QPalette paper = view->palette();
    paper.setColor(QPalette::Window, Qt::white);
    view->setPalette(paper);
    view->show();
    s.box->raise();
    const auto shown = [&](int x, int y) {
        QApplication::processEvents();
        return s.stage.screen()->grabWindow(s.stage.winId()).toImage().pixelColor(x, y).name().toStdString();
    };
    const std::string black = QColor(Qt::black).name().toStdString();
    const std::string white = QColor(Qt::white).name().toStdString();
    s.effect->setScale(1.5);
    ASSERT_EQ(shown(92, 110), black);
    for (qreal scale : {1.25, 1.0}) {
        s.effect->setScale(scale);
        EXPECT_EQ(shown(92, 110), white) << scale;
    }
    EXPECT_EQ(shown(120, 110), black);
}

TEST(TransformEffect, FadesWithAlphaAndDrawsNothingAtZero)
{
    Stage s;
    s.effect->setAlpha(0.5);
    const QColor half = s.at(120, 110);
    EXPECT_NEAR(half.red(), 128, 2);
    s.effect->setAlpha(0);
    EXPECT_EQ(s.at(120, 110), QColor(Qt::white));
    s.effect->setAlpha(2);
    EXPECT_EQ(s.effect->alpha(), 1.0);
}

// A full-window overlay without a background of its own (a text HUD, a toast) leaves what lies
// under it as it is while it fades or grows: only its own drawing fades.
TEST(TransformEffect, AViewWithoutABackgroundGainsNoneAsItFadesOrGrows)
{
    Stage s;
    auto* overlay = new QWidget(&s.stage);
    overlay->setGeometry(s.stage.rect());
    // A palette colour the overlay never fills itself with, as it does not fill itself at all.
    QPalette red = overlay->palette();
    red.setColor(QPalette::Window, Qt::red);
    overlay->setPalette(red);
    auto* box = new QWidget(overlay);
    box->setGeometry(20, 160, 40, 20);
    box->setAutoFillBackground(true);
    QPalette black = box->palette();
    black.setColor(QPalette::Window, Qt::black);
    box->setPalette(black);
    overlay->show();
    auto* effect = new TransformEffect(overlay);
    struct Case
    {
        qreal alpha;
        qreal scale;
    };
    for (const Case& c : {Case{0.5, 1.0}, Case{1.0, 1.2}, Case{0.5, 0.8}}) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", scale " << c.scale);
        effect->setAlpha(c.alpha);
        effect->setScale(c.scale);
        EXPECT_EQ(s.at(120, 60).name().toStdString(), "#ffffff") << "the stage, as it was";
        EXPECT_NE(s.at(40, 170), QColor(Qt::white)) << "the overlay's own drawing";
    }
}

TEST(TransformEffect, TransformedRectKeepsTheCentre)
{
    EXPECT_EQ(TransformEffect::transformedRect(QRectF(100, 100, 40, 20), 1.5), QRectF(90, 95, 60, 30));
    EXPECT_EQ(TransformEffect::transformedRect(QRectF(100, 100, 40, 20), 0.5), QRectF(110, 105, 20, 10));
}
