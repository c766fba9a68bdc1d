// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"

#include "program_icon_pixels.h"

#include <QImage>
#include <QPixmap>

namespace pelquin::ui {

QIcon programIcon()
{
    QIcon icon;
    for (const IconPixels& size : programIconPixels()) {
        // The image reads the words in place; the pixmap shares them, as they
        // are already in the raster back end's own format.
        const QImage image(reinterpret_cast<const uchar*>(size.argb), size.side, size.side,
                           size.side * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace pelquin::ui
