// A tab click or arrow key only asks the model for the page: its change handler runs while the
// old page still shows, and only the model shows the new one.

#include <QTabBar>
#include <QTest>

#include "TestBed.h"

namespace testbed {
namespace {

// Checks the order in which the tab bar, the change handler and the model act on a page change.
// The fixture's handler records what it sees as a PageChange, then throws if fail is set and
// otherwise answers with allow, so a test sets both before its click. ExpectPage then compares the
// model's page, the current tab and the visibility of both pages.
struct PageChange {
    int pageIndex;      // as the handler saw it
    int newTab;
    bool newPageShown;  // the new page's widget was already visible
    bool operator==(const PageChange&) const = default;
};

class NotebookWidget : public TestBed {
protected:
    NotebookWidget() {
        form->Book.OnChange = [this](TObject&, int newTab, bool& allowChange) {
            // Recorded before the throw and the answer, so failed and refused changes count too.
            seen.push_back({form->Book.PageIndex(), newTab, Page(newTab).isVisible()});
            if (fail) throw std::runtime_error("page handler failed");
            allowChange = allow;
        };
    }
    QTabBar& Tabs() const { return *Widget("Book").findChild<QTabBar*>(); }
    QWidget& Page(int index) const { return Widget(index == 0 ? "First" : "Second"); }
    void ClickTab(int index) { QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().tabRect(index).center()); }
    void ExpectPage(int index) const {
        EXPECT_EQ(form->Book.PageIndex(), index);
        EXPECT_EQ(Tabs().currentIndex(), index);
        EXPECT_EQ(Page(index).isVisible(), true);
        // With two pages, 1 - index is the other one; only 0 and 1 will do.
        EXPECT_EQ(Page(1 - index).isVisible(), false);
    }

    std::vector<PageChange> seen;
    bool allow = true;
    bool fail = false;
};

TEST_F(NotebookWidget, ATabClickRunsTheHandlerBeforeThePageShows) {
    ASSERT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Tabs().tabText(1), "Details");
    ExpectPage(0);
    ClickTab(1);
    EXPECT_EQ(seen, (std::vector<PageChange>{{0, 1, false}}));
    ExpectPage(1);
    EXPECT_EQ(Page(1).geometry(), QRect(form->Book.ClientRect().Left, form->Book.ClientRect().Top,
                                        form->Book.ClientRect().Width, form->Book.ClientRect().Height));
}

TEST_F(NotebookWidget, ARefusedOrFailedChangeKeepsThePageAndItsTab) {
    struct Case {
        bool allow, fail;
        // The platform's errors add up over both rows, so the refusal, which reports none, has to
        // come first.
        std::size_t errors;
    } cases[] = {{false, false, 0}, {true, true, 1}};
    for (const auto& c : cases) {
        allow = c.allow;
        fail = c.fail;
        ClickTab(1);
        ExpectPage(0);
        EXPECT_EQ(platform.errors.size(), c.errors);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(NotebookWidget, ArrowKeysStepThroughThePagesAndWrapAround) {
    QTest::keyClick(&Tabs(), Qt::Key_Right);
    ExpectPage(1);
    // Right on the last page, 1, wraps to 0; Left on 0 then wraps back to 1.
    QTest::keyClick(&Tabs(), Qt::Key_Right);
    ExpectPage(0);
    QTest::keyClick(&Tabs(), Qt::Key_Left);
    ExpectPage(1);
    EXPECT_EQ(seen, (std::vector<PageChange>{{0, 1, false}, {1, 0, false}, {0, 1, false}}));
}

TEST_F(NotebookWidget, APageChangeByTheProgramShowsPageAndTab) {
    form->Book.SetPageIndex(1);
    ExpectPage(1);
    // A change by the program runs the handler as well, and just once: moving the tab along must
    // not ask again.
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace testbed
