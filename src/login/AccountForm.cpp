/*
 * Supplies the parts an account form is put together from: a centred box with a title, rows of
 * labels, inputs and pickers, and the large buttons. drawFrame has to come first, as its backdrop
 * and box would otherwise cover the controls. The add methods create a control as a child, place
 * it by row or height and return it, leaving its content and connections to the caller.
 * fillCountries turns a server reply into picker entries.
 */
#include "login/AccountForm.h"

#include "util/ArtPiece.h"
#include "util/AssetClasses.h"
#include "util/CustomButton.h"
#include "util/CustomYellowButton.h"
#include "util/Lang.h"
#include "util/TextBox.h"
#include "util/TextInput.h"
#include "util/Util.h"
#include "util/XmlDoc.h"

namespace {
const QColor TITLE_COLOUR(0x33, 0x33, 0x33);
} // namespace

AccountForm::AccountForm(qreal boxHeight, QGraphicsItem *parent)
    : SiteScreen(parent), _boxHeight(boxHeight) {}

QPointF AccountForm::boxPos() const {
    // Rounded to whole units so the box does not start between two of them.
    return QPointF(qRound((WIDTH - BOX_WIDTH) / 2), qRound((HEIGHT - _boxHeight) / 2));
}

void AccountForm::drawFrame(const QString &titleKey) {
    ArtPiece *backdrop = AssetClasses::create(QStringLiteral("Login_Background"), this);
    backdrop->setSize(WIDTH, HEIGHT);
    ArtPiece *box = AssetClasses::create(QStringLiteral("Win_Beige"), this);
    box->setSize(BOX_WIDTH, _boxHeight);
    box->setPos(boxPos());
    _title = Util::createTextBox(boxPos().x() + 25, boxPos().y() + 15, 440, 34, true,
                                 TextFormat(Fonts::Bold, 24, TITLE_COLOUR, true), false, this);
    _title->setText(Lang::getLang(titleKey));
}

TextBox *AccountForm::addLabel(int row, const QString &text) {
    TextFormat format(Fonts::Regular, 18, Qt::black);
    // Right alignment makes labels of different lengths end at the same edge, beside the controls.
    format.align = Qt::AlignRight;
    TextBox *label =
        Util::createTextBox(boxPos().x() + 15, rowY(row) + 1, LABEL_WIDTH, 28, true, format, false, this);
    label->setText(text);
    return label;
}

TextInput *AccountForm::addInput(int row, bool editable) {
    const TextFormat format(Fonts::Regular, 16, editable ? QColor(Qt::black) : DISABLED_TEXT);
    TextInput *input =
        Util::createTextInput(controlX(), rowY(row), CONTROL_WIDTH, CONTROL_HEIGHT, true, format, this);
    // A field that is not editable is also disabled and has its text in the disabled colour.
    input->setEditable(editable);
    input->setEnabled(editable);
    return input;
}

CustomComboBox *AccountForm::addPicker(int row, int visibleRows) {
    auto *picker = new CustomComboBox(TextFormat(Fonts::Regular, 16, Qt::black), visibleRows, this);
    picker->setPos(controlX(), rowY(row));
    return picker;
}

CustomButton *AccountForm::addSaveButton(qreal y, qreal height) {
    auto *button = new CustomButton(this);
    button->setSize(BUTTON_WIDTH, height);
    button->setPos(buttonX(), y);
    button->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::white, true));
    return button;
}

CustomYellowButton *AccountForm::addBackButton(qreal y, qreal height) {
    auto *button = new CustomYellowButton(this);
    button->setSize(BUTTON_WIDTH, height);
    button->setPos(buttonX(), y);
    button->setLabelFormat(TextFormat(Fonts::Bold, 24, Qt::black, true));
    return button;
}

// Returns the selected row, or -1 when the picker holds nothing. With countries 5, 9 and 12, a
// preferred 9 gives row 1, while 40 or no preference gives row 0.
int AccountForm::fillCountries(CustomComboBox *picker, const QString &reply, std::optional<int> preferred) {
    // Not checked for "error": a reply that is no document simply holds no countries.
    const XmlDoc doc(reply);
    int shown = -1;
    for (const QDomElement &country : XmlDoc::children(doc.root(), QStringLiteral("country"))) {
        // Text that is not a number becomes 0; the entry is still added.
        const int data = XmlDoc::childText(country, QStringLiteral("data")).trimmed().toInt();
        picker->addElement({XmlDoc::childText(country, QStringLiteral("label")), data});
        // An empty preference equals no number, so nothing matches then. If a number occurs twice,
        // the later row wins.
        if (data == preferred) shown = picker->elementCount() - 1;
    }
    if (shown < 0 && picker->elementCount() > 0) shown = 0;
    // Takes the row, not the country's number.
    picker->setSelectedData(shown);
    return shown;
}
