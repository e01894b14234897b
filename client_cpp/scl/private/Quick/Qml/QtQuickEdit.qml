import QtQuick 2.9
import QtQuick.Controls 2.2

TextField {
    id: textField
    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
    onTextEdited: sclControl.onTextChanged()
    onActiveFocusChanged: sclControl.onFocusChanged(activeFocus)
    Keys.onPressed: event.accepted = sclControl.onKeyPressed(event)
}
