/*
 * Checks that installing Qt's own translation catalogues puts Qt-supplied widget texts into
 * Chinese, here a line edit's context menu and the file dialog inside the image picker. Each test
 * is skipped when the catalogue file is absent. Teardown deletes every translator parented
 * directly to the application, so later tests see English again.
 */
#include "platform/foundation/SystemLanguage.h"

#include "platform/ui/ImagePickerController.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {
bool catalogueInstalled()
{
    // Only qtbase_zh_CN.qm is probed, and its presence is taken to mean that the catalogues the
    // tests read are installed.
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_zh_CN.qm"));
}

// The texts without their shortcuts.
QStringList actionTexts(const QMenu& menu)
{
    QStringList texts;
    // Separators have empty text and would shift the positions that mid(0, 2) compares, so they
    // are skipped.
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}
} // namespace

// The other tests read Qt's texts in English: the catalogues go again after each test.
class SystemLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!catalogueInstalled())
            GTEST_SKIP() << "Qt's Chinese catalogues are not installed here (Debian's qt6-translations-l10n, "
                            "which scripts/setup installs)";
    }

    void TearDown() override
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
};

TEST_F(SystemLanguageTest, QtsOwnTextsReadInChinese)
{
    ASSERT_TRUE(SystemLanguage::installQtTranslations());

    QLineEdit field(QStringLiteral("返利"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    EXPECT_EQ(actionTexts(*menu).mid(0, 2).join(QLatin1Char('|')).toStdString(), "撤消(&U)|重做(&R)");

    ImagePickerController album;
    auto* dialog = album.view()->findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    const auto* lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text().toStdString(), "查找范围：");
    QStringList buttons;
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
        buttons << button->text();
    // The texts are sorted so the comparison does not depend on the order the box lays its buttons
    // out in.
    buttons.sort();
    EXPECT_EQ(buttons.join(QLatin1Char('|')).toStdString(), "取消|打开(&O)");
}
