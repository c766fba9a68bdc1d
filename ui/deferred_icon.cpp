// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <utility>

namespace pelquin::ui {

namespace {

// Hands every request to the made icon. Copies of the icon share one maker
// and what it made, so the pictures are made once however often Qt copies
// the engine.
class DeferredIconEngine final : public QIconEngine
{
public:
    struct Shared
    {
        std::function<QIcon()> make;
        QIcon made;
    };

    DeferredIconEngine(std::shared_ptr<Shared> shared, QString key)
        : m_shared(std::move(shared)), m_key(std::move(key))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 hands the engine the size in logical pixels.
        return made().pixmap(size, scale, mode, state);
#else
        // Before Qt 6.8 `size` is in device pixels, and the icon asks its
        // engine for that size again.
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        return made().pixmap(logical, scale, mode, state);
#endif
    }

    // In device pixels, as the engine is asked; the made icon's own
    // actualSize() would scale `size` by the screen's ratio once more.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }

    QString key() const override { return m_key; }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& made()
    {
        if (m_shared->make)
            m_shared->made = std::exchange(m_shared->make, nullptr)();
        return m_shared->made;
    }

    std::shared_ptr<Shared> m_shared;
    QString m_key;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make, const QString& key)
{
    auto shared = std::make_shared<DeferredIconEngine::Shared>();
    shared->make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(shared), key));
}

} // namespace pelquin::ui
