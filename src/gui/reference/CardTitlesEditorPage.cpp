/*
 * Edits the card titles, one field for each entry of titleFields(), laid out in three boxes: major
 * arcana, the empty card and the minor arcana. There are also a Save button and radio buttons
 * choosing default or custom titles. Each keystroke is written straight to the title set model
 * with setField and the field's index. When the model replaces its fields, showFields writes them
 * back into the controls with signals blocked, so the write does not echo into setField. The
 * radios switch the model's set and the preference, and refresh keeps them in step with the
 * preference through a Binder.
 */
#include "gui/reference/CardTitlesEditorPage.h"

#include "core/reference/TitlesEditor.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/TitleSetModel.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// The captions of the title fields that are words; the others are numbers.
[[maybe_unused]] constexpr const char* kFieldCaptions[] = {
    QT_TRANSLATE_NOOP("kestrava::CardTitlesEditorPage", "Fire"),
    QT_TRANSLATE_NOOP("kestrava::CardTitlesEditorPage", "Water"),
    QT_TRANSLATE_NOOP("kestrava::CardTitlesEditorPage", "Air"),
    QT_TRANSLATE_NOOP("kestrava::CardTitlesEditorPage", "Earth"),
    QT_TRANSLATE_NOOP("kestrava::CardTitlesEditorPage", "Ace (1)"),
    QT_TRANSLATE_NOOP("kestrava::CardTitlesEditorPage", "Use special divider"),
};

QString caption(const TitleField& field)
{
    // The context matches the QT_TRANSLATE_NOOP marks above, so word labels get translated; number
    // labels find no translation, and translate returns them unchanged.
    return QCoreApplication::translate("kestrava::CardTitlesEditorPage", field.label.c_str());
}

// What a screen reader says for a field: its labels are bare numbers.
QString spokenName(const TitleField& field)
{
    // The order of the checks matters: the group decides for the empty card and the majors, then
    // an object name starting with "Edit" marks a suit, then the divider, and whatever is left is
    // a rank.
    const QString name = QString::fromStdString(field.name);
    if (field.group == TitleGroup::Blank)
        return QCoreApplication::translate("kestrava::CardTitlesEditorPage",
                                           "Title of card 0, the empty card");
    if (field.group == TitleGroup::Majors)
        return QCoreApplication::translate("kestrava::CardTitlesEditorPage", "Title of card %1")
            .arg(QString::fromStdString(field.label));
    // The suit caption is lowercased, so "Fire" is read as "Name of the fire suit".
    if (name.startsWith(QLatin1String("Edit")))
        return QCoreApplication::translate("kestrava::CardTitlesEditorPage", "Name of the %1 suit")
            .arg(caption(field).toLower());
    if (field.index == TitleSet::kDivider)
        return QCoreApplication::translate("kestrava::CardTitlesEditorPage",
                                           "Divider between rank and suit");
    // Ranks are numbered from 1: the field at index kFirstRank + 2 is read as "Word of rank 3".
    return QCoreApplication::translate("kestrava::CardTitlesEditorPage", "Word of rank %1")
        .arg(field.index - TitleSet::kFirstRank + 1);
}

QLabel* labelOf(const TitleField& field, QWidget* parent)
{
    // A field's label takes labelObject as its object name when one is given, otherwise the
    // field's own name followed by "Label".
    const QString name = field.labelObject.empty()
                             ? QString::fromStdString(field.name) + QStringLiteral("Label")
                             : QString::fromStdString(field.labelObject);
    return makeLabel(name, caption(field), parent);
}

} // namespace

CardTitlesEditorPage::CardTitlesEditorPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    auto* majors = makeGroup(QStringLiteral("GroupBox7"), tr("Major Arcans (Trumps)"), this);
    auto* blank = makeGroup(QStringLiteral("GroupBox8"), tr("Empty Card"), this);
    auto* minors = makeGroup(QStringLiteral("GroupBox6"), tr("Minor Arcans"), this);
    auto* majorsGrid = new QGridLayout(majors);
    auto* blankGrid = new QGridLayout(blank);
    auto* minorsGrid = new QGridLayout(minors);
    // The same tight vertical spacing of 3 is used in all three boxes.
    for (QGridLayout* grid : {majorsGrid, blankGrid, minorsGrid})
        grid->setVerticalSpacing(3);
    // A gap between the two columns of ranks.
    minorsGrid->setColumnMinimumWidth(2, 48);

    // Each field and its label go into their group's box. The label becomes the control's buddy,
    // so its shortcut focuses the field.
    for (const TitleField& field : titleFields()) {
        QWidget* parentGroup = field.group == TitleGroup::Majors  ? majors
                               : field.group == TitleGroup::Blank ? blank
                                                                  : minors;
        QLabel* label = labelOf(field, parentGroup);
        QWidget* control = makeField(field, parentGroup);
        label->setBuddy(control);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (field.group == TitleGroup::Blank) {
            blankGrid->addWidget(label, 0, 0);
            blankGrid->addWidget(control, 0, 1);
            continue;
        }
        if (field.group == TitleGroup::Majors) {
            // Cards 1-11 on the left, 12-22 on the right.
            const int n = field.index - TitleSet::kFirstMajor;
            // n % 11 picks the row and n / 11 the pair of columns: n = 13 lands on row 2, label in
            // column 2 and control in column 3.
            majorsGrid->addWidget(label, n % 11, 2 * (n / 11));
            majorsGrid->addWidget(control, n % 11, 2 * (n / 11) + 1);
            continue;
        }
        // Ranks 1-7 and 8-14 side by side; below them the suits two by two,
        // then the divider.
        if (field.index == TitleSet::kDivider) {
            // The divider's label spans columns 0 to 2 on row 9, below the two suit rows, with its
            // control in column 3.
            minorsGrid->addWidget(label, 9, 0, 1, 3);
            minorsGrid->addWidget(control, 9, 3);
            continue;
        }
        int row = 0;
        int column = 0;
        // Ranks run down seven rows per column pair: k = 9 gives row 2 of the right pair.
        if (field.index >= TitleSet::kFirstRank) {
            const int k = field.index - TitleSet::kFirstRank;
            row = k % 7;
            column = k / 7;
        } else {
            // Suits fill rows 7 and 8, two per row: suit 3 gives row 8, right pair.
            const int suit = field.index - TitleSet::kFirstSuit;
            row = 7 + suit / 2;
            column = suit % 2;
        }
        minorsGrid->addWidget(label, row, 2 * column);
        minorsGrid->addWidget(control, row, 2 * column + 1);
    }

    auto* settings = makeGroup(QStringLiteral("GroupBox9"), tr("Save New Settings"), this);
    auto* save = makeButton(QStringLiteral("Button3"), tr("Save Current Set as Custom"), settings);
    save->setAccessibleName(save->text());
    m_defaultTitles =
        makeRadio(QStringLiteral("RadioDefaultCardNames"), tr("Default Card Titles"), settings);
    m_customTitles =
        makeRadio(QStringLiteral("RadioCustomCardNames"), tr("Custom Card Titles"), settings);
    m_defaultTitles->setAccessibleName(m_defaultTitles->text());
    m_customTitles->setAccessibleName(m_customTitles->text());
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->addWidget(save);
    settingsLayout->addWidget(m_defaultTitles);
    settingsLayout->addWidget(m_customTitles);

    auto* left = new QVBoxLayout;
    left->addWidget(majors);
    left->addWidget(blank, 0, Qt::AlignLeft);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(minors);
    right->addWidget(settings);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Each radio passes whether it means the default titles.
    connect(save, &QPushButton::clicked, this, [this] { saveAsCustom(); });
    connect(m_defaultTitles, &QRadioButton::clicked, this, [this] { chooseTitles(true); });
    connect(m_customTitles, &QRadioButton::clicked, this, [this] { chooseTitles(false); });
    // When the model replaces its fields, for instance after a switch of set, every control is
    // refilled from them.
    connect(&state.titles(), &TitleSetModel::fieldsReplaced, this, [this] { showFields(); });
    // The Binder is given refresh as its callback and refreshed at once, and showFields then fills
    // the controls from the model's current set.
    auto* binder = new Binder(state.preferences(), this);
    binder->onRefresh([this] { refresh(); });
    binder->refresh();
    showFields();
}

QWidget* CardTitlesEditorPage::makeField(const TitleField& field, QWidget* parent)
{
    const QString name = QString::fromStdString(field.name);
    const int index = field.index;
    TitleSetModel& titles = m_state.titles();
    QWidget* control = nullptr;
    if (field.dropDown) {
        auto* dropDown = named(new QComboBox(parent), name);
        dropDown->setEditable(true);
        // The suggestions stay what they are; what is typed is the title.
        dropDown->setInsertPolicy(QComboBox::NoInsert);
        // Typing shows the matching suggestions in a popup.
        dropDown->completer()->setCompletionMode(QCompleter::PopupCompletion);
        QStringList suggestions;
        for (const std::string& text : titleSuggestionsFor(field.name))
            suggestions << toQt(text);
        dropDown->addItems(suggestions);
        // Minor-arcana drop-downs are sized for 9 characters and the others for 16.
        dropDown->setMinimumContentsLength(field.group == TitleGroup::Minors ? 9 : 16);
        dropDown->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The lambda captures the model by reference and the index by value, so each control
        // writes its own slot on every change of text.
        connect(dropDown, &QComboBox::editTextChanged, this,
                [&titles, index](const QString& text) { titles.setField(index, toBytes(text)); });
        // Only one pointer of each entry is set, and showFields uses it to tell which kind of
        // control to fill.
        m_fields.push_back({index, dropDown, nullptr});
        control = dropDown;
    } else {
        auto* edit = named(new QLineEdit(parent), name);
        // The divider field is 40 pixels wide and every other line edit 90.
        edit->setFixedWidth(index == TitleSet::kDivider ? 40 : 90);
        connect(edit, &QLineEdit::textChanged, this,
                [&titles, index](const QString& text) { titles.setField(index, toBytes(text)); });
        m_fields.push_back({index, nullptr, edit});
        control = edit;
    }
    control->setAccessibleName(spokenName(field));
    return control;
}

void CardTitlesEditorPage::showFields()
{
    const TitleSet& titles = m_state.titles().titles();
    for (const Field& field : m_fields) {
        // field.index selects the slot of the set's fields. The blockers stop the new text from
        // emitting a change that would write it back through setField.
        const QString text = toQt(titles.fields[static_cast<std::size_t>(field.index)]);
        if (field.dropDown) {
            const QSignalBlocker blocker(field.dropDown);
            field.dropDown->setEditText(text);
        } else {
            const QSignalBlocker blocker(field.edit);
            field.edit->setText(text);
        }
    }
}

void CardTitlesEditorPage::saveAsCustom()
{
    // Any error from saving the current set as custom goes to the prompter.
    guarded(m_state.prompter(), [this] { m_state.titles().saveAsCustom(); });
}

void CardTitlesEditorPage::chooseTitles(bool defaultTitles)
{
    bool inForce = m_state.preferences().get().defaultTitles;
    // Clicking the radio of the set already in force does nothing.
    if (inForce == defaultTitles)
        return;
    // A set whose document cannot be read keeps the fields and the set in use.
    guarded(m_state.prompter(), [&] { m_state.titles().switchTo(defaultTitles, inForce); });
    // inForce, which is not const, is handed to switchTo before it is stored, so the preference
    // receives whatever value it holds after the switch.
    m_state.preferences().update([inForce](Preferences& p) { p.defaultTitles = inForce; });
    // The buttons show the set in force, the one clicked or the one kept.
    refresh();
}

void CardTitlesEditorPage::refresh()
{
    // Both radios are set from the preference, with exactly one checked and their signals blocked
    // while they change.
    const QSignalBlocker blockDefault(m_defaultTitles);
    const QSignalBlocker blockCustom(m_customTitles);
    const bool defaultTitles = m_state.preferences().get().defaultTitles;
    m_defaultTitles->setChecked(defaultTitles);
    m_customTitles->setChecked(!defaultTitles);
}

} // namespace kestrava
