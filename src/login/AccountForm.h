#pragma once

#include "util/BaseWindow.h"
#include "util/CustomComboBox.h"
#include "util/FormEncoder.h"

#include <functional>
#include <optional>

class ArtPiece;
class TextBox;
class TextInput;

// The frame the account screens share: the backdrop, a beige box with a title,
// rows of a right-aligned label and a control, and the screen's web requests.
// A reply that comes after cleanUp (or after the screen is gone) still hides
// the busy indicator it showed, and reaches nothing else.
class AccountForm : public BaseWindow {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 800;
    static constexpr qreal HEIGHT = 430;
    static constexpr qreal BOX_WIDTH = 655;
    // Rows: labels end at LABEL_RIGHT, controls start at CONTROL_X.
    static constexpr qreal LABEL_WIDTH = 150;
    static constexpr qreal CONTROL_GAP = 10;
    static constexpr qreal CONTROL_WIDTH = 250;
    static constexpr qreal CONTROL_HEIGHT = 25;
    static constexpr qreal ROW_SPACING = 50;
    static constexpr qreal FIRST_ROW = 110; // below the box's top
    static inline const QColor DISABLED_TEXT = QColor(0x77, 0x77, 0x77);

    explicit AccountForm(qreal boxHeight, QGraphicsItem *parent = nullptr);

    void cleanUp() override;
    bool isCleanedUp() const { return _cleanedUp; }

    QPointF boxPos() const;
    qreal boxHeight() const { return _boxHeight; }
    TextBox *title() const { return _title; }
    // The x of a row's control and the y of row n (from 0), in the screen's units.
    qreal controlX() const { return boxPos().x() + 15 + LABEL_WIDTH + CONTROL_GAP; }
    qreal rowY(int row) const { return boxPos().y() + _firstRow + row * ROW_SPACING; }

    // Adds the countries of a reply to the picker and shows the last whose
    // number is `preferred`, else the first. Returns the index shown, or -1
    // for a reply without countries.
    static int fillCountries(CustomComboBox *picker, const QString &reply, std::optional<int> preferred);

protected:
    // Backdrop, box and title; the title takes the text of `titleKey`.
    void drawFrame(const QString &titleKey);
    TextBox *addLabel(int row, const QString &text);
    TextInput *addInput(int row, bool editable);
    CustomComboBox *addPicker(int row, int visibleRows);

    using ReplyHandler = std::function<void(const QString &reply)>;
    // A form POST or a GET of a site path. An input/output error raises
    // "checkConnection" and leaves the busy indicator as it is; a reply hides
    // it (when it was shown for this request) and then goes to the handler.
    void sitePost(const QString &path, const FormFields &fields, bool busy, ReplyHandler handler);
    void siteGet(const QString &path, const FormFields &query, bool busy, ReplyHandler handler);
    static void setBusy(bool visible);
    // Where the first row lies below the box's top (before the rows are added).
    void setFirstRow(qreal y) { _firstRow = y; }

private:
    void track(bool post, const QString &path, const FormFields &fields, bool busy, ReplyHandler handler);

    qreal _boxHeight;
    qreal _firstRow = FIRST_ROW;
    TextBox *_title = nullptr;
    bool _cleanedUp = false;
};
