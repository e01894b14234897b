#include "cdm/config/cmixedgamesconfig.h"

#include "cdm/config/xmlreading.h"
#include "config/valueconverters.h"

#include "lum/xml/exmlexception.h"

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

void CMixedGamesConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    m_mixedGames.clear();
    for (const CXmlElem& child : config::childElements(element, "mixed-game"))
    {
        MixedGame mixedGame;
        mixedGame.name = config::textAttribute(child, "name");
        for (const CXmlElem& gameElement : config::childElements(child, "game"))
        {
            Game game;
            game.gameType = gameTypeConverter().findByKey(config::textAttribute(gameElement, "type")).value;
            game.potType = potTypeConverter().findByKey(config::textAttribute(gameElement, "pot-type")).value;
            mixedGame.games.push_back(game);
        }
        m_mixedGames.push_back(std::move(mixedGame));
    }
}

void CMixedGamesConfig::save(CXmlWriter& writer)
{
    for (const MixedGame& mixedGame : m_mixedGames)
    {
        writer.writeStartElement("mixed-game");
        writer.writeAttribute("name", mixedGame.name);
        for (const Game& game : mixedGame.games)
        {
            writer.writeStartElement("game");
            writer.writeAttribute("type", gameTypeConverter().findByValue(game.gameType).key);
            writer.writeAttribute("pot-type", potTypeConverter().findByValue(game.potType).key);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

std::vector<CMixedGamesConfig::Game> CMixedGamesConfig::getGames(const CStringUtf8& name) const
{
    for (const MixedGame& mixedGame : m_mixedGames)
    {
        if (mixedGame.name == name)
        {
            return mixedGame.games;
        }
    }
    return {};
}

CStringUtf8 CMixedGamesConfig::toXmlText()
{
    CXmlWriter writer;
    writer.setFormat(true, ' ', 2);
    writer.writeStartElement("mixed-games");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

} // namespace Poker
