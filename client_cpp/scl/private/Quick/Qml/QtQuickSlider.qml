import QtQuick 2.9
import QtQuick.Controls 2.2

Slider {
    id: control
    live: true
    snapMode: Slider.SnapAlways
    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    handle: Image {
        fillMode: Image.Stretch
        cache: false
        x: control.leftPadding + (control.horizontal
                                  ? control.visualPosition * (control.availableWidth - width)
                                  : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal
                                 ? (control.availableHeight - height) / 2
                                 : control.visualPosition * (control.availableHeight - height))
    }
    onMoved: sclControl.onMoved()
}
