// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QtGlobal>

namespace pelquin::ui {

namespace {

// Marks the lists that get ListAccessible.
constexpr char kFixedList[] = "pelquinFixedList";

// A list that cannot be typed into, as a screen reader meets it. Qt's own
// interface gives a Linux reader the chosen item as the name and leaves the
// caption to the label, which for the first band spans three lists, and a
// reader that looks for the chosen item in the list's text or selection
// finds neither. Here the name is the list's own caption, the value and the
// text are the chosen item, and the label relation is left out so that the
// name is what is read. A new item is told as a move of the caret, which
// a reader answers by reading the line. The caret rests at the start of the
// line and stands at its end only while the move is told: a reader that
// passes over a move to where it last saw the caret (and one that skips all
// but the last of a quick run of moves) then never takes a new item for an
// old one.
class ListAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                             public QAccessibleAttributesInterface
#endif
{
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    // Tells of the item chosen now.
    void tellChosen()
    {
        m_telling = true;
        QAccessibleTextCursorEvent moved(list(), characterCount());
        QAccessible::updateAccessibility(&moved);
        m_telling = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Readers that take the caret's move of a list that cannot be typed
        // into for no news hear the item as an announcement.
        if (!chosen().isEmpty()) {
            QAccessibleAnnouncementEvent told(list(), chosen());
            QAccessible::updateAccessibility(&told);
        }
#endif
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The chosen item as the list's value text too: a reader that finds no
    // items below a list takes its value from there, else from the name.
    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom || chosen().isEmpty())
            return {};
        return QVariant::fromValue(QHash<QString, QString>{
            { QStringLiteral("valuetext"),
              chosen() }});
    }
#endif

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name:
            return list()->accessibleName();
        case QAccessible::Value:
            return chosen();
        default:
            return QAccessibleWidget::text(which);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        found.removeIf([](const auto& pair) { return pair.second & QAccessible::Label; });
        return found;
    }

    // The text interface: the chosen item, read only, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return m_telling ? characterCount() : 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString all = chosen();
        start = qBound(0, start, int(all.size()));
        end = end < 0 ? int(all.size()) : qBound(start, end, int(all.size()));
        return all.mid(start, end - start);
    }
    // The item is one line, whatever offset on it is asked for.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override
    {
        if (boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        *start = 0;
        *end = characterCount();
        return chosen();
    }
    int characterCount() const override { return int(chosen().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole item.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString chosen() const
    {
        return list()->currentIndex() < 0 ? QString() : list()->currentText();
    }

    bool m_telling = false;
};

// Marks the window's notice, which carries the news of an answer.
constexpr char kNotice[] = "pelquinNotice";

// The notice as a screen reader meets it: a notification whose name is the
// news. Showing it tells the news; it is never drawn (it has no size).
class NoticeAccessible final : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return widget()->property(kNotice).toString();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("QComboBox") && object->property(kFixedList).toBool())
        return new ListAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QWidget") && object->property(kNotice).isValid())
        return new NoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// The answer boxes between their focus-in and the focus event Qt sends after
// it. A box tells of its caret as it takes the focus, before the focus event;
// a screen reader that heard the caret first takes the box as already
// announced and says nothing of it.
QSet<const QObject*>& arriving()
{
    static QSet<const QObject*> boxes;
    return boxes;
}

QAccessible::UpdateHandler g_next = nullptr;

void filterUpdate(QAccessibleEvent* event)
{
    QObject* source = event->object();
    if (source && arriving().contains(source)) {
        if (event->type() == QAccessible::TextCaretMoved ||
            event->type() == QAccessible::TextSelectionChanged)
            return;
        if (event->type() == QAccessible::Focus)
            arriving().remove(source);
    }
    if (g_next) {
        g_next(event);
        return;
    }
    // No handler before this one: the platform's bridge takes the event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filterUpdate);
}

class ArrivalWatch final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            arriving().insert(watched);
        else if (event->type() == QEvent::FocusOut)
            arriving().remove(watched);
        return false;
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The window's notice: made on the first news, hidden until then, and hidden
// again when the focus moves on, so that no old news stays to be found.
QWidget* noticeOf(QWidget* window)
{
    auto* notice = window->findChild<QWidget*>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly);
    if (notice)
        return notice;
    notice = new QWidget(window);
    notice->setObjectName(QLatin1String(kNotice));
    notice->setProperty(kNotice, QString());
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
    QObject::connect(qApp, &QApplication::focusChanged, notice, [notice] { notice->hide(); });
    return notice;
}
#endif

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        g_next = QAccessible::installUpdateHandler(&filterUpdate);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameFixedList(QComboBox* list, const QString& caption)
{
    installAccessibility();
    list->setProperty(kFixedList, true);
    list->setAccessibleName(caption);
    // An interface made before the mark (setting a name or a font makes
    // one) is Qt's own; the next one is ours.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    if (face && !dynamic_cast<ListAccessible*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        // A pick in the open list is heard as the focus comes back.
        if (!list->hasFocus() || list->currentIndex() < 0 || !QAccessible::isActive())
            return;
        if (auto* face = dynamic_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(list)))
            face->tellChosen();
    });
}

bool screenReaderListening()
{
    return QAccessible::isActive();
}

void announce(QWidget* window, const QString& words)
{
    if (words.isEmpty() || !QAccessible::isActive())
        return;
    QWidget* where = QApplication::focusWidget();
    if (!where)
        where = window;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(where, words);
    QAccessible::updateAccessibility(&event);
#else
    // A reader speaks a notification as it shows.
    Q_UNUSED(where);
    QWidget* notice = noticeOf(window->window());
    notice->hide();
    notice->setProperty(kNotice, words);
    notice->show();
#endif
}

void announceOnArrival(QLineEdit* box)
{
    installAccessibility();
    static ArrivalWatch* watch = new ArrivalWatch(qApp);
    box->installEventFilter(watch);
    QObject::connect(box, &QObject::destroyed, [box] { arriving().remove(box); });
}

} // namespace pelquin::ui
