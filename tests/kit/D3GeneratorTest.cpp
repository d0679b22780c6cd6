/*
 * Tests building screens from dictionaries. NSObject::objectWithDict and D3Generator build only
 * classes named in their table by the className entry, and set only the properties the class
 * itself declares. A storyboard entry makes them take the scene from a registered factory. The
 * push variant pushes onto the selected tab's navigation stack, or presents over any other root.
 * Before each test the fixture registers a probe class with Qt's meta-type system and zeroes its
 * construction counter, so the tests show that being constructible by name is not enough.
 */
#include "kit/D3Generator.h"

#include "kit/FullChildViewController.h"
#include "kit/NSObjectD3.h"
#include "kit/TextRows.h"
#include "kit/XMGSocialViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "support/UiTest.h"

#include <QMetaType>

namespace {
// A screen Qt can build by name, but that no description may ask for.
class ProbeScreen : public ViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    // Counts constructions, so a test can show that no lookup built it, even briefly.
    Q_INVOKABLE ProbeScreen() { ++built; }
    static inline int built = 0;
};

// Builds the smallest description: the class to build and a title, which defaults to 推荐.
QVariantMap described(const QString& className, const QString& title = QStringLiteral("推荐"))
{
    return {{QStringLiteral("className"), className}, {QStringLiteral("title"), title}};
}
} // namespace

class D3GeneratorTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Registering the pointer type lets Qt construct ProbeScreen by name, so the tests below
        // show that this alone does not get it built.
        qRegisterMetaType<ProbeScreen*>();
        // The counter is static and shared by every test, so it is zeroed before each one.
        ProbeScreen::built = 0;
    }
};

TEST_F(D3GeneratorTest, ClassesOutsideTheTableAreNeverBuilt)
{
    // Covers a class Qt could build, the QObject and ViewController bases, an unknown name and an
    // empty one. All three entry points must return null for each.
    for (const char* name : {"ProbeScreen", "QObject", "ViewController", "Window", "NoSuchClass", ""}) {
        SCOPED_TRACE(name);
        const QVariantMap dict = described(QString::fromUtf8(name));
        EXPECT_EQ(NSObject::objectWithDict(dict), nullptr);
        EXPECT_EQ(D3Generator::createViewControllerWithDict(dict), nullptr);
        EXPECT_EQ(D3Generator::createViewControllerWithDictAndPush(dict), nullptr);
    }
    // A count of zero shows the refusal comes before any object is made, not by building one and
    // then discarding it.
    EXPECT_EQ(ProbeScreen::built, 0);
    // Table classes do build, so the nulls above come from the lookup and not from a malformed
    // dictionary.
    EXPECT_NE(NSObject::objectWithDict(described(QStringLiteral("FullChildViewController"))), nullptr);
    EXPECT_NE(NSObject::objectWithDict(described(QStringLiteral("XMGSocialViewController"))), nullptr);
}

TEST_F(D3GeneratorTest, OnlyTheClassesOwnPropertiesAreSet)
{
    QVariantMap dict = described(QStringLiteral("FullChildViewController"), QStringLiteral("社交"));
    // objectName is inherited from QObject and noSuchProperty is declared nowhere, so neither may
    // be set.
    dict.insert(QStringLiteral("objectName"), QStringLiteral("fromData"));
    dict.insert(QStringLiteral("noSuchProperty"), 1);
    const std::unique_ptr<QObject> object = NSObject::objectWithDict(dict);
    auto* screen = qobject_cast<FullChildViewController*>(object.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), QStringLiteral("社交"));
    EXPECT_NE(screen->objectName(), QStringLiteral("fromData"));
    EXPECT_FALSE(screen->property("noSuchProperty").isValid());

    // The property list holds only what the class itself declares, here just title, with nothing
    // inherited.
    EXPECT_EQ(NSObject::getPropertiesWithClass(&FullChildViewController::staticMetaObject),
              QStringList{QStringLiteral("title")});
    EXPECT_EQ(NSObject::getProperties(screen), QStringList{QStringLiteral("title")});
    // A null meta-object, an empty dictionary and one without a className all give nothing instead
    // of failing.
    EXPECT_TRUE(NSObject::getPropertiesWithClass(nullptr).isEmpty());
    EXPECT_EQ(NSObject::objectWithDict({}), nullptr);
    EXPECT_EQ(NSObject::objectWithDict({{QStringLiteral("title"), QStringLiteral("x")}}), nullptr);

    // Without a class name the receiver's own class decides; a value of the wrong kind is not set.
    NSObject::setPropertiesWithDict(screen, {{QStringLiteral("title"), QStringLiteral("新标题")}});
    EXPECT_EQ(screen->title(), QStringLiteral("新标题"));
    NSObject::setPropertiesWithDict(screen,
                                    {{QStringLiteral("title"), QVariantMap{{QStringLiteral("a"), 1}}}});
    EXPECT_EQ(screen->title(), QStringLiteral("新标题"));
}

TEST_F(D3GeneratorTest, StoryboardScenesAreFilledAndMissingOnesGiveNothing)
{
    // Registers a factory under the Samples storyboard and the scene name. The dictionary's
    // storyboard entry selects it, and the title is then set on what the factory returns.
    Storyboard::registerScene(QStringLiteral("Samples"), QStringLiteral("XMGSocialViewController"),
                              [] { return std::make_unique<XMGSocialViewController>(); });
    QVariantMap dict = described(QStringLiteral("XMGSocialViewController"), QStringLiteral("发现"));
    dict.insert(QStringLiteral("storyboard"), QStringLiteral("Samples"));
    const std::unique_ptr<ViewController> screen = D3Generator::createViewControllerWithDict(dict);
    ASSERT_NE(qobject_cast<XMGSocialViewController*>(screen.get()), nullptr);
    EXPECT_EQ(screen->title(), QStringLiteral("发现"));

    // The same class with an unknown storyboard gives null, with no fallback to building the class
    // directly.
    dict.insert(QStringLiteral("storyboard"), QStringLiteral("NoSuchStoryboard"));
    EXPECT_EQ(D3Generator::createViewControllerWithDict(dict), nullptr);
}

TEST_F(D3GeneratorTest, PushedOntoTheSelectedTabsStack)
{
    auto tabs = std::make_unique<TabBarController>();
    std::vector<std::unique_ptr<ViewController>> children;
    children.push_back(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    children.push_back(std::make_unique<NavigationController>(std::make_unique<ViewController>()));
    tabs->setViewControllers(std::move(children));
    // Two tabs each hold a navigation stack. Selecting index 1 shows that the push goes to the
    // selected tab, not the first.
    tabs->setSelectedIndex(1);
    TabBarController* root = setRoot(std::move(tabs));
    processEvents();

    // The push call returns the root it used, not the new screen.
    EXPECT_EQ(D3Generator::createViewControllerWithDictAndPush(
                  described(QStringLiteral("FullChildViewController"))),
              root);
    // Advancing the test clock lets the push animation finish before the stack is read.
    advance(1000);
    auto* stack = qobject_cast<NavigationController*>(root->selectedViewController());
    ASSERT_NE(stack, nullptr);
    auto* page = qobject_cast<FullChildViewController*>(stack->topViewController());
    ASSERT_NE(page, nullptr);
    // Twenty rows, 0 to 19, show the title and index; row 20 gives an empty string.
    EXPECT_EQ(page->rows()->textOfRow(0), QStringLiteral("推荐 : 0"));
    EXPECT_EQ(page->rows()->textOfRow(19), QStringLiteral("推荐 : 19"));
    EXPECT_EQ(page->rows()->textOfRow(20), QString());
    EXPECT_EQ(page->tableView()->contentInset().top(), FullChildViewController::kTopInset);
    // The table starts scrolled back by its top inset, so the first row sits just below the inset.
    EXPECT_EQ(page->tableView()->contentOffset().y(), -FullChildViewController::kTopInset);
    EXPECT_EQ(page->rows()->cellForRow(0)->reuseIdentifier(), QStringLiteral("cell"));
    EXPECT_TRUE(page->backgroundColor().isValid());
    EXPECT_EQ(page->backgroundColor().alpha(), 255);
}

TEST_F(D3GeneratorTest, PresentedFromAnyOtherRoot)
{
    // A plain screen as root has no navigation stack, so the generator presents the new screen
    // over it instead.
    ViewController* root = setRoot(std::make_unique<ViewController>());
    processEvents();
    EXPECT_EQ(D3Generator::createViewControllerWithDictAndPush(
                  described(QStringLiteral("XMGSocialViewController"))),
              root);
    advance(1000);
    auto* page = qobject_cast<XMGSocialViewController*>(root->presentedViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(logContains(QStringLiteral("XMGSocialViewController - 0.400000 0.600000 0.700000")));
    // Fifty rows, joined with " - " rather than the " : " of the other screen.
    EXPECT_EQ(page->rows()->count(), 50);
    EXPECT_EQ(page->rows()->textOfRow(49), QStringLiteral("推荐 - 49"));
    EXPECT_FALSE(page->tableView()->showsVerticalScrollIndicator());
    // Tapping row 2 logs its index, which shows the table's selection reaches the screen.
    ASSERT_TRUE(tap(page->rows()->cellForRow(2)));
    processEvents();
    EXPECT_TRUE(logContains(QStringLiteral("di 2")));
}

#include "D3GeneratorTest.moc"
