/*
 * Builds the Appearance preferences tab: two groups of check boxes tied to boolean preferences,
 * and a group of three orientation labels, each a text edit with an enabling check box. One Binder
 * links every widget to its Preferences member. The final refresh, run once every widget is bound,
 * fills them all from the current preferences.
 */
#include "gui/preferences/AppearancePage.h"

#include "gui/common/Widgets.h"
#include "gui/common/WrapCheckBox.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// One check box of a group: its object name, its caption and the boolean preference it edits,
// given as a pointer to a Preferences member.
struct CheckRow
{
    const char* name;
    QString caption;
    bool Preferences::*member;
};

// Makes a named group box holding one wrapping check box per row, top to bottom in the order
// given, each bound to its member. The stretch at the end keeps the boxes packed at the top.
QGroupBox* checkGroup(Binder* binder, const QString& name, const QString& caption,
                      std::initializer_list<CheckRow> rows, QWidget* parent)
{
    auto* group = makeGroup(name, caption, parent);
    auto* layout = new QVBoxLayout(group);
    for (const CheckRow& row : rows) {
        // Long captions wrap rather than get cut.
        auto* box = named(new WrapCheckBox(row.caption, group), QString::fromLatin1(row.name));
        binder->bind(box, row.member);
        layout->addWidget(box);
    }
    layout->addStretch();
    return group;
}

} // namespace

AppearancePage::AppearancePage(AppState& state, QWidget* parent) : QWidget(parent)
{
    auto* binder = new Binder(state.preferences(), this);

    auto* report = checkGroup(
        binder, QStringLiteral("GroupBoxReport"), tr("Reading Report"),
        {
            {"CheckBox3", tr("Add Date and Time to Spread"), &Preferences::addDateTime},
            {"CheckBox11", tr("Add Name to Spread"), &Preferences::addName},
            {"CheckBox12", tr("Add Question to Spread"), &Preferences::addQuestion},
            {"CheckBox13", tr("Show Frames around Cards"), &Preferences::showFrames},
            {"CheckBox4", tr("Show Reading (Texts)"), &Preferences::showTexts},
            {"CheckBox8", tr("Show Card Titles under cards"), &Preferences::showCardTitles},
            {"CheckBox9", tr("Show Card Positions Numbers above cards"),
             &Preferences::showPositionNumbers},
            {"CheckBox10", tr("Show Meanings"), &Preferences::showMeanings},
        },
        this);

    auto* table = checkGroup(
        binder, QStringLiteral("GroupBoxCardTable"), tr("Card Table Settings"),
        {
            {"CheckBoxHI", tr("Add information about the Spread to the top of Screenshot"),
             &Preferences::screenshotHeader},
            {"CheckBoxFB", tr("Add Tiny Frame (border) around Screenshot"),
             &Preferences::screenshotFrame},
            {"CheckBoxACN", tr("Add Card Numbers above the cards"),
             &Preferences::screenshotCardNumbers},
            {"CheckBoxACT", tr("Add Card Titles under the cards"),
             &Preferences::screenshotCardTitles},
        },
        this);

    auto* labels =
        makeGroup(QStringLiteral("GroupBoxCardLabels"), tr("Orientation of the Cards"), this);
    auto* labelsLayout = new QGridLayout(labels);
    // Each row gives a caption, the names of an edit and its enable box, and the two Preferences
    // members they edit.
    const struct
    {
        const char* check;
        const char* edit;
        QString caption;
        // The check boxes all read "Enable": each is named by what it turns on.
        QString enableName;
        bool Preferences::*enabled;
        std::string Preferences::*text;
    } rows[] = {
        {"CheckBoxLEBlank", "LabeledEditBlank", tr("Blank Card Text:"),
         tr("Enable Blank Card Text"), &Preferences::blankLabelEnabled, &Preferences::blankLabel},
        {"CheckBoxLENormal", "LabeledEditNormal", tr("Normal Card Text:"),
         tr("Enable Normal Card Text"), &Preferences::normalLabelEnabled,
         &Preferences::normalLabel},
        {"CheckBoxLEReversed", "LabeledEditReversed", tr("Reversed Card Text:"),
         tr("Enable Reversed Card Text"), &Preferences::reversedLabelEnabled,
         &Preferences::reversedLabel},
    };
    int line = 0;
    for (const auto& row : rows) {
        const LabeledEdit edit =
            makeLabeledEdit(QString::fromLatin1(row.edit), row.caption, labels);
        auto* enable = makeCheck(QString::fromLatin1(row.check), tr("Enable"), labels);
        enable->setAccessibleName(row.enableName);
        labelsLayout->addWidget(edit.label, line, 0, 1, 2);
        labelsLayout->addWidget(edit.edit, line + 1, 0);
        labelsLayout->addWidget(enable, line + 1, 1);
        binder->bind(enable, row.enabled);
        binder->bind(edit.edit, row.text);
        line += 2;
    }
    labelsLayout->setRowStretch(line, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(table);
    right->addWidget(labels);
    // The reading report goes on the left, with card table and labels stacked on the right; both
    // halves are equally wide.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(report, 1);
    layout->addLayout(right, 1);
    // Run after the last bind, so every widget shows its preference.
    binder->refresh();
}

} // namespace kestrava
