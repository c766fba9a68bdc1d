// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deferred_loading.h"

#include "colour_tables.h"
#include "qt_text.h"
#include "swatches.h"
#include "text_fit.h"
#include "widget_panel_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace pelquin::ui {

namespace {

// The widest answers each value box can receive. Digits share one width in
// the fonts in use, so the longest digit run with the widest unit of every
// range stands for all the others.
const QStringList& fourBandAnswers()
{
    static const QStringList answers{
        u"99GΩ"_s,   u"9.9GΩ"_s,   u"990MΩ"_s,   u"9.9MΩ"_s,   u"990KΩ"_s,
        u"9.9KΩ"_s,  u"990Ω"_s,    u"99ｍＦ"_s,  u"9.9ｍＦ"_s, u"990μＦ"_s,
        u"9.9μＦ"_s, u"990ｎＦ"_s, u"9.9ｎＦ"_s, u"990ｐＦ"_s,
    };
    return answers;
}

const QStringList& fiveBandAnswers()
{
    static const QStringList answers{
        u"999GΩ"_s,  u"99.9GΩ"_s, u"9.99GΩ"_s, u"999MΩ"_s,  u"99.9MΩ"_s,
        u"9.99MΩ"_s, u"999KΩ"_s,  u"99.9KΩ"_s, u"9.99KΩ"_s, u"999Ω"_s,
    };
    return answers;
}

const QStringList& threeCharAnswers()
{
    static const QStringList answers{
        u"99GΩ"_s, u"9.9GΩ"_s, u"990MΩ"_s, u"9.9MΩ"_s, u"990KΩ"_s, u"0.99Ω"_s, u"990Ω"_s,
    };
    return answers;
}

const QStringList& fourCharAnswers()
{
    static const QStringList answers{
        u"999GΩ"_s,  u"99.9GΩ"_s, u"9.99GΩ"_s, u"999MΩ"_s,  u"99.9MΩ"_s,
        u"9.99MΩ"_s, u"999KΩ"_s,  u"99.9KΩ"_s, u"0.999Ω"_s, u"0.001Ω"_s,
    };
    return answers;
}

QStringList toleranceAnswers()
{
    QStringList answers;
    for (const auto& row : kToleranceColours)
        answers << toQString(row.code);
    return answers;
}

// Calls `trigger` once, on the first input event that reaches any object of
// the application or the first window other than `window` that shows (a
// list's open list, a message box), before that event is handled.
class FirstInputWatch final : public QObject
{
public:
    FirstInputWatch(const QWidget* window, std::function<void()> trigger)
        : m_window(window), m_trigger(std::move(trigger))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_trigger && triggers(watched, event))
            std::exchange(m_trigger, nullptr)();
        return false;
    }

private:
    bool triggers(const QObject* watched, const QEvent* event) const
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
            return true;
        case QEvent::Show: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            return widget && widget->isWindow() && widget != m_window;
        }
        default:
            return false;
        }
    }

    const QWidget* m_window;
    std::function<void()> m_trigger;
};

} // namespace

std::unique_ptr<QObject> watchFirstInput(const QWidget* window, std::function<void()> trigger)
{
    return std::make_unique<FirstInputWatch>(window, std::move(trigger));
}

void fitListFonts(const WidgetPanelView& view, const QFont& stated)
{
    for (const ControlRow& row : kControlRows) {
        QComboBox* list = view.list(row.control);
        if (!list)
            continue;
        setFittingFont(list, stated, itemTexts(list));
        if (row.items != ItemSource::ChipCharacters)
            addSwatches(list);
    }
}

void fitAnswerFonts(const WidgetPanelView& view, const QFont& stated)
{
    QStringList codes = toleranceAnswers();
    const QStringList toleranceOnly = codes;
    for (const RankCode& rank : kRankCodes)
        codes << toQString(rank.code);
    setFittingFont(view.answer(Control::ANS_AR), stated, fourBandAnswers());
    setFittingFont(view.answer(Control::ANS_AR_RK), stated, codes);
    setFittingFont(view.answer(Control::ANS_AR5), stated, fiveBandAnswers());
    setFittingFont(view.answer(Control::ANS_AR5_RK), stated, toleranceOnly);
    setFittingFont(view.answer(Control::ANS_CR), stated, threeCharAnswers());
    setFittingFont(view.answer(Control::ANS_CR4), stated, fourCharAnswers());
}

} // namespace pelquin::ui
