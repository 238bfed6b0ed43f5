-- Two weeks of activities from today on, each on its own weekdays. The treasure trail runs around the
-- clock, so that something is always on; stargazing ends after midnight. An occurrence's id is its day
-- times 100 plus its activity, so today's crafts morning, whose film shows Bram the Beaver, is always 4.
CREATE TABLE activities (
    id INTEGER PRIMARY KEY, activity_id INTEGER, type TEXT, title TEXT, age TEXT, price TEXT, location TEXT,
    videopath TEXT, start_time INTEGER, end_time INTEGER, description TEXT, note TEXT);

CREATE TABLE demo_activities (activity_id INTEGER, type TEXT, title TEXT, age TEXT, price TEXT, location TEXT,
                              video TEXT, starts TEXT, ends TEXT, weekdays TEXT, description TEXT, note TEXT);
INSERT INTO demo_activities VALUES
    (1, '[[Sport|Sport|Sport|Sport]]', '[[Voetbaltoernooi|Tournoi de football|Fußballturnier|Football tournament]]',
     '8+', '[[Gratis|Gratuit|Gratis|Free]]', '[[Sportveld|Terrain de sport|Sportplatz|Sports field]]', NULL,
     '10:00', '11:30', '135',
     '[[Vorm een team met andere gasten en speel om de <b>Quillmere-beker</b>.|Formez une équipe avec d’autres vacanciers et jouez pour la <b>coupe Quillmere</b>.|Bilden Sie mit anderen Gästen ein Team und spielen Sie um den <b>Quillmere-Pokal</b>.|Team up with other guests and play for the <b>Quillmere cup</b>.]]',
     '[[Neem sportschoenen mee.|Apportez des chaussures de sport.|Bitte Sportschuhe mitbringen.|Bring sports shoes.]]'),
    (2, '[[Sport|Sport|Sport|Sport]]', '[[Boogschieten|Tir à l’arc|Bogenschießen|Archery]]',
     '10+', '€ 7,50', '[[Schietbaan|Pas de tir|Bogenbahn|Archery range]]', NULL,
     '14:00', '15:30', '246',
     '[[Een instructeur leert je richten en schieten op de schijf.|Un moniteur vous apprend à viser et à tirer sur la cible.|Ein Trainer zeigt Ihnen, wie Sie zielen und die Scheibe treffen.|An instructor shows you how to aim and hit the target.]]',
     '[[Vooraf aanmelden bij de receptie.|Inscription préalable à la réception.|Anmeldung vorab an der Rezeption.|Sign up at reception beforehand.]]'),
    (3, '[[Sport|Sport|Sport|Sport]]', '[[Ochtendyoga aan het meer|Yoga matinal au bord du lac|Morgenyoga am See|Morning yoga by the lake]]',
     '16+', '[[Gratis|Gratuit|Gratis|Free]]', '[[Grasveld aan het meer|Pelouse du lac|Liegewiese am See|Lakeside lawn]]', NULL,
     '08:00', '09:00', '0123456',
     '[[Rustig wakker worden met ademhaling en eenvoudige oefeningen.|Un réveil en douceur avec respiration et exercices simples.|Sanft aufwachen mit Atemübungen und einfachen Haltungen.|Wake up gently with breathing and simple poses.]]',
     NULL),
    (4, '[[Kinderclub|Club enfants|Kinderclub|Kids club]]', '[[Knutselochtend met Bram de Bever|Matinée bricolage avec Bram le castor|Bastelvormittag mit Bram dem Biber|Crafts morning with Bram the Beaver]]',
     '4-8', '[[Gratis|Gratuit|Gratis|Free]]', '[[Kinderclub|Club enfants|Kinderclub|Kids club]]', 'lakeside.webm',
     '10:00', '12:00', '0123456',
     '[[Bram de Bever knutselt, zingt en speelt met de kinderen.|Bram le castor bricole, chante et joue avec les enfants.|Bram der Biber bastelt, singt und spielt mit den Kindern.|Bram the Beaver makes things, sings and plays with the children.]]',
     NULL),
    (5, '[[Kinderclub|Club enfants|Kinderclub|Kids club]]', '[[Minidisco|Mini-disco|Minidisco|Mini disco]]',
     '3-8', '[[Gratis|Gratuit|Gratis|Free]]', '[[Dorpsplein|Place du village|Dorfplatz|Village square]]', NULL,
     '19:00', '19:30', '0123456',
     '[[Dansen op de liedjes van Bram, met de hele familie.|Danser sur les chansons de Bram, en famille.|Tanzen zu Brams Liedern, mit der ganzen Familie.|Dance to Bram’s songs with the whole family.]]',
     NULL),
    (6, '[[Creatief|Créatif|Kreativ|Creative]]', '[[Stenen beschilderen|Peinture sur galets|Steine bemalen|Pebble painting]]',
     '4+', '€ 3,00', '[[Atelier|Atelier|Werkraum|Craft barn]]', NULL,
     '15:00', '16:30', '0135',
     '[[Beschilder je eigen gelukssteen en verstop hem in het park.|Peignez votre galet porte-bonheur et cachez-le dans le parc.|Bemalen Sie Ihren Glücksstein und verstecken Sie ihn im Park.|Paint your own lucky pebble and hide it in the park.]]',
     NULL),
    (7, '[[Natuur|Nature|Natur|Nature]]', '[[Boswandeling met de boswachter|Balade en forêt avec le garde forestier|Waldtour mit dem Förster|Woodland walk with the ranger]]',
     '[[Alle|Tous|Alle|All]]', '€ 2,50', '[[Verzamelen bij de receptie|Rendez-vous à la réception|Treffpunkt Rezeption|Meet at reception]]', NULL,
     '10:30', '12:30', '26',
     '[[De boswachter vertelt over <i>dassen, spechten en paddenstoelen</i>.|Le garde forestier parle de <i>blaireaux, pics et champignons</i>.|Der Förster erzählt von <i>Dachsen, Spechten und Pilzen</i>.|The ranger tells you about <i>badgers, woodpeckers and mushrooms</i>.]]',
     '[[Stevige schoenen aanbevolen.|Chaussures de marche conseillées.|Festes Schuhwerk empfohlen.|Sturdy shoes recommended.]]'),
    (8, '[[Natuur|Nature|Natur|Nature]]', '[[Vleermuizensafari|Safari chauves-souris|Fledermaus-Safari|Bat safari]]',
     '8+', '€ 5,00', '[[Brug over het meer|Pont du lac|Seebrücke|Lake bridge]]', NULL,
     '21:30', '23:00', '36',
     '[[Met een batdetector hoor je de vleermuizen jagen boven het water.|Avec un détecteur, écoutez les chauves-souris chasser au-dessus de l’eau.|Mit einem Detektor hören Sie die Fledermäuse über dem Wasser jagen.|With a bat detector you hear the bats hunting over the water.]]',
     NULL),
    (9, '[[Natuur|Nature|Natur|Nature]]', '[[Speurtocht door het park|Chasse au trésor dans le parc|Schatzsuche durch den Park|Treasure trail through the park]]',
     '[[Alle|Tous|Alle|All]]', '[[Gratis|Gratuit|Gratis|Free]]', '[[Start bij de receptie|Départ à la réception|Start an der Rezeption|Starts at reception]]', NULL,
     '00:00', '23:59', '0123456',
     '[[Volg de aanwijzingen op de kaart, wanneer het jou uitkomt.|Suivez les indices de la carte, quand vous le souhaitez.|Folgen Sie den Hinweisen der Karte, wann immer Sie möchten.|Follow the clues on the map, whenever suits you.]]',
     NULL),
    (10, '[[Avond|Soirée|Abend|Evening]]', '[[Bingoavond|Soirée bingo|Bingoabend|Bingo night]]',
     '[[Alle|Tous|Alle|All]]', '[[€ 1 per kaart|1 € la carte|1 € je Karte|€ 1 a card]]', '[[Theater|Théâtre|Theater|Theatre]]', NULL,
     '20:00', '21:30', '25',
     '[[Prijzen voor jong en oud, met een hoofdprijs van een weekend weg.|Des lots pour petits et grands, dont un week-end à gagner.|Preise für Jung und Alt, als Hauptpreis ein Wochenende.|Prizes for young and old, with a weekend away as the first prize.]]',
     NULL),
    (11, '[[Avond|Soirée|Abend|Evening]]', '[[Kampvuur met verhalen|Feu de camp et histoires|Lagerfeuer mit Geschichten|Campfire with stories]]',
     '[[Alle|Tous|Alle|All]]', '[[Gratis|Gratuit|Gratis|Free]]', '[[Vuurplaats|Cercle du feu|Feuerstelle|Fire circle]]', NULL,
     '20:30', '22:00', '146',
     '[[Marshmallows roosteren en luisteren naar de verhalen van het bos.|Griller des guimauves et écouter les histoires de la forêt.|Marshmallows rösten und den Geschichten des Waldes lauschen.|Toast marshmallows and listen to the tales of the woods.]]',
     NULL),
    (12, '[[Avond|Soirée|Abend|Evening]]', '[[Sterrenkijken|Observation des étoiles|Sterne beobachten|Stargazing]]',
     '10+', '€ 4,00', '[[Heuvel achter het meer|Colline derrière le lac|Hügel hinter dem See|Hill behind the lake]]', NULL,
     '22:30', '00:30', '5',
     '[[Met telescopen van de sterrenwacht kijken we naar planeten en sterrenbeelden.|Avec les télescopes de l’observatoire, découvrez planètes et constellations.|Mit den Teleskopen der Sternwarte sehen wir Planeten und Sternbilder.|With the observatory’s telescopes we look at planets and constellations.]]',
     '[[Alleen bij heldere hemel.|Uniquement par ciel dégagé.|Nur bei klarem Himmel.|Only when the sky is clear.]]'),
    (13, '[[Water|Eau|Wasser|Water]]', '[[Kanoën op het meer|Canoë sur le lac|Kanufahren auf dem See|Canoeing on the lake]]',
     '10+', '€ 12,00', '[[Botenhuis|Hangar à bateaux|Bootshaus|Boathouse]]', 'lakeside.webm',
     '13:00', '15:00', '0123456',
     '[[Peddel met een gids langs de oevers en de kleine eilandjes.|Pagayez avec un guide le long des rives et des îlots.|Paddeln Sie mit einem Guide entlang der Ufer und kleinen Inseln.|Paddle with a guide along the shores and the little islands.]]',
     '[[Zwemdiploma verplicht.|Savoir nager est obligatoire.|Schwimmabzeichen erforderlich.|You must be able to swim.]]'),
    (14, '[[Water|Eau|Wasser|Water]]', '[[Waterpret in het zwembad|Jeux aquatiques à la piscine|Wasserspaß im Schwimmbad|Aqua fun in the pool]]',
     '6+', '[[Gratis|Gratuit|Gratis|Free]]', '[[Zwembad|Piscine|Hallenbad|Pool]]', NULL,
     '16:00', '17:00', '023456',
     '[[Glijbaanrace, drijvende eilanden en een waterballengevecht.|Course de toboggan, îles flottantes et bataille de ballons.|Rutschenrennen, schwimmende Inseln und Wasserballschlacht.|Slide races, floating islands and a water balloon fight.]]',
     NULL);

INSERT INTO activities (id, activity_id, type, title, age, price, location, videopath, start_time, end_time,
                        description, note)
WITH RECURSIVE days(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM days WHERE n < 13)
SELECT n * 100 + activity_id, activity_id, type, title, age, price, location, video,
       strftime('%s', '{{TODAY}} ' || starts, '+' || n || ' days', 'utc'),
       strftime('%s', '{{TODAY}} ' || ends, '+' || (n + (ends <= starts)) || ' days', 'utc'),
       description, note
FROM days, demo_activities
WHERE instr(weekdays, strftime('%w', '{{TODAY}}', '+' || n || ' days')) > 0
ORDER BY n, type, starts;

DROP TABLE demo_activities;
