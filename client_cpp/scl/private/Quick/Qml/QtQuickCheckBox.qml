import QtQuick 2.9
import QtQuick.Controls 2.2

CheckBox {
    id: control
    indicator: Image {
        fillMode: Image.Stretch
        cache: false
    }
    contentItem: Label {
        font: control.font
        verticalAlignment: Text.AlignVCenter
    }
    onClicked: sclControl.onClicked()
    onCanceled: sclControl.onCanceled()
}
