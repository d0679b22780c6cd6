#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
QDir sourceRoot()
{
    QDir root(QStringLiteral(REBATE_TEST_DATA));
    root.cdUp();
    root.cdUp();
    return root;
}
} // namespace

// The README shows the app through pictures that scripts/screenshots makes; a renamed or forgotten
// picture would leave a broken image on the project's front page.
TEST(ReadmePictures, EveryPictureTheReadmeShowsIsAPhoneScreenshotInTheRepository)
{
    QFile readme(sourceRoot().filePath(QStringLiteral("README.md")));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());

    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    QStringList paths;
    for (const QRegularExpressionMatch& match : picture.globalMatch(text))
        paths.append(match.captured(1));
    ASSERT_TRUE(paths.contains(QStringLiteral("docs/screenshots/home.png")));
    ASSERT_TRUE(paths.contains(QStringLiteral("docs/screenshots/detail.png")));

    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QImage image(sourceRoot().filePath(path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(375, 667));
    }
}
