#include "NotebookFixture.h"
#include "engine/display/HitTest.h"

namespace {

using fgtest::NotebookTest;

TEST_F(NotebookTest, LookAtADrag) {
    start();
    open("food");
    h_->shot(fgtest::notebookShot("look rest"));
    finger().press({285, 300});
    finger().moveTo({200, 260}, 400);
    h_->shot(fgtest::notebookShot("look drag 200"));
    ASSERT_NE(book(), nullptr);
    finger().moveTo({120, 220}, 400);
    h_->shot(fgtest::notebookShot("look drag 120"));
    finger().moveTo({60, 330}, 400);
    h_->shot(fgtest::notebookShot("look drag 60 down"));
    finger().release();
    h_->shot(fgtest::notebookShot("look turned"));
}

}  // namespace
