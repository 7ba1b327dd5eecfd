// The inserter's pop-up menus under the offscreen platform: the rates and choices show whole in
// the closed pop-up, where the place drawn for smaller type would cut them, and no pop-up takes
// the place of another control.

#include <QComboBox>
#include <QStyleOptionComboBox>

#include "inserter/TCgen.h"
#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "state/MovieOpening.h"
#include "state/StateFixture.h"

namespace {

class InserterPopupTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
        const fw::FolderItem file = fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov"));
        Globals::em = Globals::OpenEditableMovie(file);
        ASSERT_TRUE(Globals::em);
        Globals::Infoget(file);
        Globals::Changes_SaveOriginalValues();
    }
};

// The room the closed pop-up gives the text of its entry, as it draws it.
int TextRoom(const QComboBox& popup) {
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = false;
    option.frame = true;
    return popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup).width();
}

TEST_F(InserterPopupTest, EveryRateShowsWholeAndNoPopupCoversItsCaption) {
    TCgen& window = fw::Instance<TCgen>();
    for (const char* name : {"TCFrameRate", "FF354FrameRate", "FF16FrameRate", "TCstart", "ModeSelector"}) {
        const QComboBox* popup = window.findChild<QComboBox*>(QLatin1String(name));
        ASSERT_TRUE(popup) << name;
        for (int i = 0; i < popup->count(); ++i)
            EXPECT_LE(popup->fontMetrics().horizontalAdvance(popup->itemText(i)), TextRoom(*popup))
                << name << ": " << popup->itemText(i).toStdString();
    }
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("TCFrameRate"))->itemText(3), "29.97 Non-Drop");
    for (const QComboBox* popup : window.findChildren<QComboBox*>()) {
        SCOPED_TRACE(popup->objectName().toStdString());
        EXPECT_GE(popup->x(), 0);  // still in its page or box
        for (const QWidget* other : popup->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != popup && !other->isHidden())
                EXPECT_FALSE(other->geometry().intersects(popup->geometry())) << other->objectName().toStdString();
    }
    window.WinClose();
}

}  // namespace
