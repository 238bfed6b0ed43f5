-- Two weeks of opening hours from today on. The pool closes on Mondays for cleaning; Sunday has a late
-- breakfast. Times are the park's local ones.
CREATE TABLE opening_hours (
    id INTEGER PRIMARY KEY, type TEXT, title TEXT, start_time INTEGER, end_time INTEGER,
    assoc_restaurant_formula TEXT, location_id INTEGER);

CREATE TABLE demo_hours (type TEXT, title TEXT, opens TEXT, closes TEXT, restaurant TEXT, location INTEGER,
                         weekdays TEXT);
INSERT INTO demo_hours VALUES
    ('[[Receptie|Réception|Rezeption|Reception]]', '[[Receptie|Réception|Rezeption|Reception]]',
     '08:30', '20:00', NULL, 1, '0123456'),
    ('[[Receptie|Réception|Rezeption|Reception]]', '[[Bakkerijservice|Service de boulangerie|Brötchenservice|Bakery service]]',
     '07:30', '10:00', NULL, 1, '0123456'),
    ('[[Zwemmen|Baignade|Schwimmen|Swimming]]', '[[Subtropisch zwembad|Piscine subtropicale|Subtropisches Schwimmbad|Subtropical pool]]',
     '09:00', '21:00', NULL, 2, '023456'),
    ('[[Zwemmen|Baignade|Schwimmen|Swimming]]', '[[Baantjes zwemmen|Nage en longueurs|Bahnenschwimmen|Lane swimming]]',
     '07:00', '09:00', NULL, 2, '12345'),
    ('[[Zwemmen|Baignade|Schwimmen|Swimming]]', '[[Sauna en wellness|Sauna et bien-être|Sauna und Wellness|Sauna and wellness]]',
     '14:00', '22:00', NULL, 2, '0123456'),
    ('[[Eten en drinken|Restauration|Essen und Trinken|Food and drink]]', 'Emberhall',
     '17:00', '22:00', 'Emberhall', 3, '0123456'),
    ('[[Eten en drinken|Restauration|Essen und Trinken|Food and drink]]', 'Tavolotti',
     '12:00', '21:30', 'Tavolotti', 3, '0123456'),
    ('[[Eten en drinken|Restauration|Essen und Trinken|Food and drink]]', '[[Ontbijt in de Brasserie|Petit-déjeuner à la brasserie|Frühstück in der Brasserie|Breakfast at the Brasserie]]',
     '07:30', '10:30', 'Brasserie', 3, '123456'),
    ('[[Eten en drinken|Restauration|Essen und Trinken|Food and drink]]', '[[Zondagsbrunch in de Brasserie|Brunch du dimanche|Sonntagsbrunch in der Brasserie|Sunday brunch at the Brasserie]]',
     '09:00', '12:30', 'Brasserie', 3, '0'),
    ('[[Winkels|Boutiques|Geschäfte|Shops]]', '[[Supermarkt|Supermarché|Supermarkt|Supermarket]]',
     '08:00', '19:00', NULL, 4, '0123456'),
    ('[[Winkels|Boutiques|Geschäfte|Shops]]', '[[Fietsverhuur|Location de vélos|Fahrradverleih|Bike hire]]',
     '09:00', '17:30', NULL, 5, '0123456');

INSERT INTO opening_hours (type, title, start_time, end_time, assoc_restaurant_formula, location_id)
WITH RECURSIVE days(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM days WHERE n < 13)
SELECT type, title,
       strftime('%s', '{{TODAY}} ' || opens, '+' || n || ' days', 'utc'),
       strftime('%s', '{{TODAY}} ' || closes, '+' || n || ' days', 'utc'),
       restaurant, location
FROM days, demo_hours
WHERE instr(weekdays, strftime('%w', '{{TODAY}}', '+' || n || ' days')) > 0
ORDER BY n, type, opens;

DROP TABLE demo_hours;
