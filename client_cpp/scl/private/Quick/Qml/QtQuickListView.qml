import QtQuick 2.9
import QtQuick.Controls 2.2

Image {
    id: root
    fillMode: Image.Stretch
    cache: false

    Component {
        id: listDelegate
        Row {
            id: row
            objectName: "row"
            property int modelIndex: index
            Repeater {
                objectName: "colRepeater"
                model: sclControl.rowSubCellsCount(row.modelIndex)
                Column {
                    id: column
                    objectName: "column"
                    property int colIndex: index
                    Repeater {
                        objectName: "rowRepeater"
                        model: sclControl.colSubCellsCount(row.modelIndex)
                        Item {
                            id: cell
                            objectName: "cell"
                            property int rowIndex: index
                            property int subCell: Math.max(column.colIndex, cell.rowIndex)
                            Text {
                                id: dummy
                                visible: false
                                text: sclControl.prepareCell(cell, row.modelIndex, cell.subCell)
                            }
                            Rectangle {
                                objectName: "bg-fill"
                                anchors.fill: parent
                            }
                            Image {
                                objectName: "bg"
                                fillMode: Image.Stretch
                                cache: false
                            }
                            Image {
                                id: bgSelImage
                                objectName: "bg-sel"
                                fillMode: Image.Stretch
                                cache: false
                            }
                            Image {
                                objectName: "li"
                                fillMode: Image.Stretch
                                cache: false
                            }
                            Text {
                                objectName: "lt"
                                clip: true
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "lst"
                                clip: true
                                elide: Text.ElideRight
                            }
                            Image {
                                objectName: "ri"
                                fillMode: Image.Stretch
                                cache: false
                            }
                            Text {
                                objectName: "rt"
                                clip: true
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "rst"
                                clip: true
                                elide: Text.ElideRight
                            }
                            MouseArea {
                                objectName: "mouse-area"
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton
                                scrollGestureEnabled: false
                                onPressed: sclControl.onCellPressed(cell, mouse.x, mouse.y, row.modelIndex, cell.subCell)
                                onClicked: sclControl.onCellClicked(cell, mouse.x, mouse.y, row.modelIndex, cell.subCell)
                                onPressAndHold: {
                                    if (mouse.button === Qt.LeftButton && mouse.buttons === Qt.LeftButton)
                                        mouse.accepted = sclControl.onCellTapAndHold(cell, mouse.x, mouse.y,
                                                                                     row.modelIndex, cell.subCell)
                                    else
                                        mouse.accepted = false
                                }
                                onPositionChanged: {
                                    mouse.accepted = false
                                    sclControl.onScrollingStarted()
                                }
                            }
                            OpacityAnimator {
                                objectName: "opacityAnimator"
                                property int sclPostAniSelectedIndex: -1
                                target: bgSelImage
                                from: 1.0
                                to: 0.0
                                duration: 180
                                easing.type: Easing.OutCubic
                                running: false
                                onStopped: {
                                    bgSelImage.opacity = 1.0
                                    sclControl.setSelectedIndex(sclPostAniSelectedIndex)
                                    sclPostAniSelectedIndex = -1
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ListView {
        id: listView
        objectName: "listView"
        anchors.fill: parent
        model: sclControl.model()
        delegate: listDelegate
        focus: true
        property double sclVelocityFactor: 1.75
        ScrollBar.vertical: ScrollBar { id: vScrollBar }
        ScrollBar.horizontal: ScrollBar { id: hScrollBar }
        onMovementStarted: {
            listScrollBarTimer.stop()
            sclControl.onScrollingStarted()
        }
        onMovementEnded: sclControl.onScrollingEnded()

        function updateScrollBarsInteractivity(interactive) {
            vScrollBar.interactive = interactive
            hScrollBar.interactive = vScrollBar.interactive
        }
        function updateScrollBarsPolicy(alwaysOn) {
            if (!vScrollBar.interactive)
                return
            vScrollBar.policy = alwaysOn === true ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            hScrollBar.policy = vScrollBar.policy
        }
    }

    MouseArea {
        objectName: "wheelArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        propagateComposedEvents: true
        Timer {
            id: listScrollBarTimer
            interval: 500
            running: false
            repeat: false
            onTriggered: {
                vScrollBar.active = false
                hScrollBar.active = false
            }
        }
        onWheel: {
            if (wheel.buttons !== Qt.NoButton)
                return
            var delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
            if (delta === 0)
                return
            delta = delta / 4
            if (listView.orientation === ListView.Horizontal && listView.contentWidth > listView.width) {
                var x = listView.contentX
                if (delta < 0 && x - delta + listView.width > listView.contentWidth)
                    delta = x + listView.width - listView.contentWidth
                else if (delta > 0 && x - delta < 0)
                    delta = x
                if (delta !== 0) {
                    listView.contentX = x - delta
                    if (hScrollBar.policy !== ScrollBar.AlwaysOn) {
                        hScrollBar.active = true
                        listScrollBarTimer.restart()
                    }
                }
            } else if (listView.orientation === ListView.Vertical && listView.contentHeight > listView.height) {
                var y = listView.contentY
                if (delta < 0 && y - delta + listView.height > listView.contentHeight)
                    delta = y + listView.height - listView.contentHeight
                else if (delta > 0 && y - delta < 0)
                    delta = y
                if (delta !== 0) {
                    listView.contentY = y - delta
                    if (vScrollBar.policy !== ScrollBar.AlwaysOn) {
                        vScrollBar.active = true
                        listScrollBarTimer.restart()
                    }
                }
            }
        }
    }
}
