<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Trimmora</name>
    <message>
        <source>Schwerpunkt und Einstellwinkel berechnen</source>
        <translation>Calculate CG and decalage</translation>
    </message>
    <message>
        <source>Hilfe: Siehe ReadMe-Dokument</source>
        <translation>Help: see the ReadMe document</translation>
    </message>
    <message>
        <source>Modellname:</source>
        <translation>Model name:</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>( Alle Massangaben bitte in Millimeter )</source>
        <translation>( All dimensions in millimetres )</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze :</source>
        <translation>Number of panels :</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Flügel</source>
        <translation>Number of wing panels</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Höhenleitwerk</source>
        <translation>Number of tailplane panels</translation>
    </message>
    <message>
        <source>Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk</source>
        <translation>Wing leading edge to tailplane leading edge</translation>
    </message>
    <message>
        <source>Flügelprofil</source>
        <translation>Wing airfoil</translation>
    </message>
    <message>
        <source>Profildatei</source>
        <translation>Airfoil file</translation>
    </message>
    <message>
        <source>Profilname</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0)</source>
        <translation>Moment coeff. (cm0)</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0)</source>
        <translation>Zero-lift angle (a0)</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Schwerpunkt, Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG, decalage, static margin</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grundriss…</source>
        <translation>Planform…</translation>
    </message>
    <message>
        <source>Auswiegen…</source>
        <translation>Weighing…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ReadMe-Dokument</source>
        <translation>ReadMe document</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Tailplane</translation>
    </message>
    <message>
        <source>Flügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Geometrische Werte</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Neutralpunkt und Schwerpunkt des Modells</source>
        <translation>Neutral point and CG of the model</translation>
    </message>
    <message>
        <source>Lage an der Wurzelrippe ab Nase gemessen in Millimeter</source>
        <translation>Measured along the root rib from the leading edge in mm</translation>
    </message>
    <message>
        <source>Neutralpkt.</source>
        <translation>Neutral pt.</translation>
    </message>
    <message>
        <source>nach Schenk</source>
        <translation>Schenk</translation>
    </message>
    <message>
        <source>nach Altenkirch</source>
        <translation>Altenkirch</translation>
    </message>
    <message>
        <source>nach Russow</source>
        <translation>Russow</translation>
    </message>
    <message>
        <source>Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG (centre of pressure), decalage, static margin</translation>
    </message>
    <message>
        <source>(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)</source>
        <translation>(for lift coefficients from 0.1 to 1.2)</translation>
    </message>
    <message>
        <source>Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]</source>
        <translation>Units: CG in [mm], Dec. (decalage) in [deg], SM (static margin) in [%]</translation>
    </message>
    <message>
        <source>Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen</source>
        <translation>The model should fly mostly within the shaded range</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Endrippe</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Knick1</source>
        <translation>Kink 1</translation>
    </message>
    <message>
        <source>Knick2</source>
        <translation>Kink 2</translation>
    </message>
    <message>
        <source>Knick3</source>
        <translation>Kink 3</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Profiltiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe</source>
        <translation>Mean chord (MAC)</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>EWD</source>
        <translation>Dec.</translation>
    </message>
    <message>
        <source>Stabi</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Programm: die Trimmora-Entwicklergruppe</source>
        <translation>Program: the Trimmora developers</translation>
    </message>
    <message>
        <source>Kontakt: Fragen, Fehlerberichte und Wünsche bitte über die Projektseite von Trimmora an die Entwickler richten.</source>
        <translation>Contact: please send questions, bug reports and wishes to the developers through Trimmora&apos;s project page.</translation>
    </message>
    <message>
        <source>Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro</source>
        <translation>Airfoil file(*.dat)|*.dat|Airfoil file(*.koo)|*.koo|Airfoil file(*.pro)|*.pro</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler.</source>
        <translation>Unexpected error.</translation>
    </message>
    <message>
        <source>Fehlerhafte Profildaten !
Bitte Konventionen für
Profildateien beachten.</source>
        <translation>Faulty airfoil data!
Please follow the conventions
for airfoil files.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Eine Modelldatei (.dam) kann Schränkung, Profile der Stationen, die Höhe des Höhenleitwerks und das Ziel-ca nicht aufnehmen.</source>
        <translation>A model file (.dam) cannot hold twist, the stations&apos; airfoils, the tailplane&apos;s height and the target CL.</translation>
    </message>
    <message>
        <source>Ein Trimmora-Modell (.trimmora) behält sie. In der .dam-Datei gehen sie verloren.</source>
        <translation>A Trimmora model (.trimmora) keeps them. In the .dam file they are lost.</translation>
    </message>
    <message>
        <source>Als .trimmora speichern…</source>
        <translation>Save as .trimmora…</translation>
    </message>
    <message>
        <source>Trotzdem als .dam speichern</source>
        <translation>Save as .dam anyway</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>XFOIL rechnet das Profil bei Re </source>
        <translation>XFOIL is computing the airfoil at Re </translation>
    </message>
    <message>
        <source>Viskose Werte</source>
        <translation>Viscous values</translation>
    </message>
    <message>
        <source>Dünne Werte</source>
        <translation>Thin-airfoil values</translation>
    </message>
    <message>
        <source>Sollen die Änderungen am Modell gespeichert werden?</source>
        <translation>Save the changes to the model?</translation>
    </message>
    <message>
        <source>Ohne Speichern gehen die Änderungen verloren.</source>
        <translation>Without saving, the changes are lost.</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora</source>
        <translation>Model file(*.dam)|*.dam|Trimmora model(*.trimmora)|*.trimmora</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze min. 1</source>
        <translation>Number of panels at least 1</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze max. </source>
        <translation>Number of panels at most </translation>
    </message>
    <message>
        <source>Schwerpkt bei </source>
        <translation>CG at </translation>
    </message>
    <message>
        <source>Relative Fläche HLW = </source>
        <translation>Relative tailplane area = </translation>
    </message>
    <message>
        <source>( Nurflügel )</source>
        <translation>( Flying wing )</translation>
    </message>
    <message>
        <source>Fehler bei den Eingabewerten!</source>
        <translation>Error in the inputs!</translation>
    </message>
    <message>
        <source>Vordere Auflage, Lage [mm]</source>
        <translation>Front support, position [mm]</translation>
    </message>
    <message>
        <source>Vordere Waage [g]</source>
        <translation>Front scale [g]</translation>
    </message>
    <message>
        <source>Hintere Auflage, Lage [mm]</source>
        <translation>Rear support, position [mm]</translation>
    </message>
    <message>
        <source>Hintere Waage [g]</source>
        <translation>Rear scale [g]</translation>
    </message>
    <message>
        <source>Ziel-Schwerpunkt [mm]</source>
        <translation>Target CG [mm]</translation>
    </message>
    <message>
        <source>Ballast bei [mm]</source>
        <translation>Ballast at [mm]</translation>
    </message>
    <message>
        <source>Auswiegen</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Das Modell liegt auf zwei Waagen. Lagen in mm hinter der Nase der Wurzelrippe (davor negativ), Anzeigen in g.</source>
        <translation>The model rests on two scales. Positions in mm behind the root rib&apos;s leading edge (negative ahead of it), readings in g.</translation>
    </message>
    <message>
        <source>Gesamtmasse</source>
        <translation>Total mass</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Stabilitätsmaß gegen die Neutralpunkte</source>
        <translation>Static margin against the neutral points</translation>
    </message>
    <message>
        <source>Neutralpunkt [mm]</source>
        <translation>Neutral point [mm]</translation>
    </message>
    <message>
        <source>Abstand [mm]</source>
        <translation>Distance [mm]</translation>
    </message>
    <message>
        <source>Stabilitätsmaß [% lµ]</source>
        <translation>Static margin [% MAC]</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Ziel und Ballast</source>
        <translation>Target and ballast</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%1: keine gültige Zahl.</source>
        <translation>%1: not a valid number.</translation>
    </message>
    <message>
        <source>Vorschlag %1</source>
        <translation>Proposed %1</translation>
    </message>
    <message>
        <source>Wirbelgitter</source>
        <translation>Vortex lattice</translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Momentenbeiwert cm0</source>
        <translation>Moment coefficient cm0</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel a0</source>
        <translation>Zero-lift angle a0</translation>
    </message>
    <message>
        <source>Höhe des Höhenleitwerks über dem Flügel</source>
        <translation>Height of the tailplane above the wing</translation>
    </message>
    <message>
        <source>Ziel-ca des Nurflügels</source>
        <translation>Target CL of the flying wing</translation>
    </message>
    <message>
        <source>V-Form</source>
        <translation>Dihedral</translation>
    </message>
    <message>
        <source>V-Leitwerk</source>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>Fluggeschwindigkeit</source>
        <translation>Flight speed</translation>
    </message>
    <message>
        <source>Ncrit</source>
        <translation>Ncrit</translation>
    </message>
    <message>
        <source>Lage der vorderen Auflage</source>
        <translation>Position of the front support</translation>
    </message>
    <message>
        <source>Anzeige der vorderen Waage</source>
        <translation>Reading of the front scale</translation>
    </message>
    <message>
        <source>Lage der hinteren Auflage</source>
        <translation>Position of the rear support</translation>
    </message>
    <message>
        <source>Anzeige der hinteren Waage</source>
        <translation>Reading of the rear scale</translation>
    </message>
    <message>
        <source>Ziel-Schwerpunkt</source>
        <translation>Target CG</translation>
    </message>
    <message>
        <source>Lage des Ballasts</source>
        <translation>Position of the ballast</translation>
    </message>
    <message>
        <source>liegt nicht zwischen %1 und %2</source>
        <translation>is not between %1 and %2</translation>
    </message>
    <message>
        <source>instabil</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>kaum stabil</source>
        <translation>barely stable</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 %2 g: eine Waage, auf der das Modell liegt, zeigt nicht weniger als 0 g</source>
        <translation>%1 %2 g: a scale the model rests on shows no less than 0 g</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt schon im Ziel; es braucht keinen Ballast.</source>
        <translation>The CG is already at the target; no ballast is needed.</translation>
    </message>
    <message>
        <source>Ballast genau im Ziel-Schwerpunkt (%1) verschiebt den Schwerpunkt nicht.</source>
        <translation>Ballast exactly at the target CG (%1) does not move the CG.</translation>
    </message>
    <message>
        <source>Ballast bei %1 müsste mehr als %2-mal so schwer sein wie das Modell, um den Schwerpunkt auf %3 zu bringen; so viel Blei trägt kein Modell: bitte Ziel-Schwerpunkt und Lage des Ballasts prüfen.</source>
        <translation>Ballast at %1 would have to weigh more than %2 times the model to bring the CG to %3; no model carries that much lead: please check the target CG and the ballast position.</translation>
    </message>
    <message>
        <source>Ballast bei %1 verschöbe den Schwerpunkt vom Ziel weg: er muss hinter dem Ziel-Schwerpunkt (%2) liegen, zum Heck hin.</source>
        <translation>Ballast at %1 would move the CG away from the target: it must lie behind the target CG (%2), towards the tail.</translation>
    </message>
    <message>
        <source>Ballast bei %1 verschöbe den Schwerpunkt vom Ziel weg: er muss vor dem Ziel-Schwerpunkt (%2) liegen, zur Nase hin.</source>
        <translation>Ballast at %1 would move the CG away from the target: it must lie ahead of the target CG (%2), towards the nose.</translation>
    </message>
    <message>
        <source>stabil</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>Die Summe der Anzeigen (%1 g) muss mindestens %2 g sein</source>
        <translation>The readings must add up to at least %2 g (they add up to %1 g)</translation>
    </message>
    <message>
        <source>Beide Auflagen liegen an derselben Stelle; so lässt sich kein Schwerpunkt bestimmen</source>
        <translation>Both supports are at the same place; no CG can be found that way</translation>
    </message>
    <message>
        <source>Ohne Neutralpunkt des Wirbelgitters gibt es kein vorgeschlagenes Ziel; bitte einen Ziel-Schwerpunkt eingeben.</source>
        <translation>Without the vortex lattice&apos;s neutral point there is no proposed target; please enter a target CG.</translation>
    </message>
    <message>
        <source>hinter der Nase der Wurzelrippe</source>
        <translation>behind the root rib&apos;s leading edge</translation>
    </message>
    <message>
        <source>Ziel-Schwerpunkt: %1 mm</source>
        <translation>Target CG: %1 mm</translation>
    </message>
    <message>
        <source> (Neutralpunkt des Wirbelgitters − %1 % der mittleren Flächentiefe)</source>
        <translation> (vortex lattice neutral point − %1 % of the MAC)</translation>
    </message>
    <message>
        <source>Ballast: %1 g bei %2 mm</source>
        <translation>Ballast: %1 g at %2 mm</translation>
    </message>
    <message>
        <source>Kein Neutralpunkt des Wirbelgitters: </source>
        <translation>No vortex lattice neutral point: </translation>
    </message>
    <message>
        <source>Rechnung: </source>
        <translation>Calculation: </translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Zum Eintrag mit dem Fehler</source>
        <translation>To the entry with the error</translation>
    </message>
    <message>
        <source>Grundriss-Zeichnung</source>
        <translation>Planform drawing</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Schätzungen des Neutralpunkts</source>
        <translation>Neutral point estimates</translation>
    </message>
    <message>
        <source>Neutralpunkte und Schwerpunkte</source>
        <translation>Neutral points and CGs</translation>
    </message>
    <message>
        <source>Werte des Wirbelgitters</source>
        <translation>Vortex lattice figures</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße…</source>
        <translation>Print full size…</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße</source>
        <translation>Print full size</translation>
    </message>
    <message>
        <source>Wirbelgitter: </source>
        <translation>Vortex lattice: </translation>
    </message>
    <message>
        <source>NP [% lµ]</source>
        <translation>NP [% MAC]</translation>
    </message>
    <message>
        <source>SP %1 % [mm]</source>
        <translation>CG %1 % [mm]</translation>
    </message>
    <message>
        <source>Wirbelgitter:
Auftriebsanstieg %1 1/rad</source>
        <translation>Vortex lattice:
Lift slope %1 1/rad</translation>
    </message>
    <message>
        <source>
Abwindgradient dε/dα %1</source>
        <translation>
Downwash gradient dε/dα %1</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht öffnen.</source>
        <translation>The printer cannot be opened.</translation>
    </message>
    <message>
        <source>Höhe HLW über Flügel [mm]</source>
        <translation>Tailplane above wing [mm]</translation>
    </message>
    <message>
        <source>Fluggeschwindigkeit [m/s]</source>
        <translation>Flight speed [m/s]</translation>
    </message>
    <message>
        <source>V-Form [°]</source>
        <translation>Dihedral [°]</translation>
    </message>
    <message>
        <source>V-Leitwerk [°]</source>
        <translation>V-tail [°]</translation>
    </message>
    <message>
        <source>Ncrit (XFOIL)</source>
        <translation>Ncrit (XFOIL)</translation>
    </message>
    <message>
        <source>Profildatei…</source>
        <translation>Airfoil file…</translation>
    </message>
    <message>
        <source>Ziel-ca Nurflügel</source>
        <translation>Target CL flying wing</translation>
    </message>
    <message>
        <source>Ziel-ca (Export)</source>
        <translation>Target CL (export)</translation>
    </message>
    <message>
        <source>Schränkung [°]</source>
        <translation>Twist [°]</translation>
    </message>
    <message>
        <source>: keine gültige Zahl.</source>
        <translation>: not a valid number.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Eingaben zur Einstellung</source>
        <translation>Set-up inputs</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>V-Form bis %1 [°]</source>
        <translation>Dihedral to %1 [°]</translation>
    </message>
    <message>
        <source>Das Trapez bis zu dieser Station ist um diesen Winkel um seine innere Rippe hochgeklappt; die Spannweiten bleiben die flach gemessenen.</source>
        <translation>The panel up to this station is turned up by this angle about its inner rib; the spans stay those measured flat.</translation>
    </message>
    <message>
        <source>Die Schränkung wird gegen die Wurzelrippe gemessen.</source>
        <translation>Twist is measured against the root rib.</translation>
    </message>
    <message>
        <source>Für die Reynoldszahl jeder Station (V · Flügeltiefe / ν), mit der XFOIL die Profildateien der Stationen rechnet.</source>
        <translation>For each station&apos;s Reynolds number (V · chord / ν), at which XFOIL computes the stations&apos; airfoil files.</translation>
    </message>
    <message>
        <source>Anfachungsfaktor des Umschlags in XFOIL: 9 für ruhige Luft, kleiner für böige Luft oder eine raue Oberfläche.</source>
        <translation>XFOIL&apos;s transition amplification factor: 9 for calm air, less for gusty air or a rough surface.</translation>
    </message>
    <message>
        <source>Jede Hälfte des Höhenleitwerks um diesen Winkel um die Wurzelrippe hochgeklappt; 0 = ebenes Leitwerk, negativ = umgekehrtes V.</source>
        <translation>Each tailplane half turned up by this angle about the root rib; 0 = flat tailplane, negative = inverted V.</translation>
    </message>
    <message>
        <source>Leere Felder: Schränkung 0, Profil wie im Hauptfenster.</source>
        <translation>Empty fields: twist 0, airfoil as in the main window.</translation>
    </message>
    <message>
        <source>Profile der Stationen</source>
        <translation>Airfoils of the stations</translation>
    </message>
    <message>
        <source>XFOIL rechnet</source>
        <translation>XFOIL is computing</translation>
    </message>
    <message>
        <source>XFOIL abbrechen</source>
        <translation>Cancel XFOIL</translation>
    </message>
    <message>
        <source>Profildatei %1</source>
        <translation>Airfoil file %1</translation>
    </message>
    <message>
        <source>cm0 und a0 dieser Station aus einer Profildatei: von XFOIL bei der Reynoldszahl der Station, oder aus der Profilgeometrie.</source>
        <translation>cm0 and a0 of this station from an airfoil file: by XFOIL at the station&apos;s Reynolds number, or from the airfoil&apos;s geometry.</translation>
    </message>
    <message>
        <source>Werte %1</source>
        <translation>Values %1</translation>
    </message>
    <message>
        <source>viskos: von XFOIL bei der Reynoldszahl der Station; dünn: aus der Profilgeometrie wie im Hauptfenster.</source>
        <translation>viscous: by XFOIL at the station&apos;s Reynolds number; thin: from the airfoil&apos;s geometry as in the main window.</translation>
    </message>
    <message>
        <source>Profildatei %1 entfernen</source>
        <translation>Remove airfoil file %1</translation>
    </message>
    <message>
        <source>Die Station nimmt wieder die eingetragenen Werte.</source>
        <translation>The station takes the entered values again.</translation>
    </message>
    <message>
        <source>: Hinweise</source>
        <translation>: notes</translation>
    </message>
    <message>
        <source>Einstellung: Meldung</source>
        <translation>Set-up: message</translation>
    </message>
    <message>
        <source>Werte der Einstellung</source>
        <translation>Set-up figures</translation>
    </message>
    <message>
        <source>Einstellung nach dem Wirbelgitter</source>
        <translation>Set-up from the vortex lattice</translation>
    </message>
    <message>
        <source>Tabelle des Ergebnisblatts</source>
        <translation>Table of the result sheet</translation>
    </message>
    <message>
        <source>Nurflügel: Trimmung und Schränkung</source>
        <translation>Flying wing: trim and washout</translation>
    </message>
    <message>
        <source>viskos</source>
        <translation>viscous</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>Wirbelgitter: Einstellung über ca (Höhenleitwerk ohne Auftrieb)</source>
        <translation>Vortex lattice: set-up over CL (tailplane without lift)</translation>
    </message>
    <message>
        <source>Wirbelgitter: Schwerpunkt über ca</source>
        <translation>Vortex lattice: CG over CL</translation>
    </message>
    <message>
        <source>Linear und reibungsfrei gerechnet: ein Profil mit S-Schlag hat bei kleinen Reynoldszahlen oft ein kleineres cm0 als berechnet, die Schränkung ist ein Ausgangswert für die ersten Flüge.</source>
        <translation>Computed linear and inviscid: a reflexed airfoil often has a smaller cm0 at low Reynolds numbers than computed; the washout is a starting point for the first flights.</translation>
    </message>
    <message>
        <source>Kein Wert liegt im bevorzugten Bereich (Stabilitätsmaß %1 % bis unter %2 %).</source>
        <translation>No value lies in the preferred range (static margin %1 % to below %2 %).</translation>
    </message>
    <message>
        <source>Unterlegt: Stabilitätsmaß von %1 % bis unter %2 %.</source>
        <translation>Shaded: static margin from %1 % to below %2 %.</translation>
    </message>
    <message>
        <source>Flügelstationen</source>
        <translation>Wing stations</translation>
    </message>
    <message>
        <source>Schränkung gegen die Wurzelrippe gemessen; negativ = Nasenleiste nach unten, kleinerer Einstellwinkel als an der Wurzel.</source>
        <translation>Twist measured against the root rib; negative = leading edge down, less incidence than at the root (washout).</translation>
    </message>
    <message>
        <source>Anstellwinkel [°]</source>
        <translation>Angle of attack [°]</translation>
    </message>
    <message>
        <source>Für ca %1 mit dem Schwerpunkt bei %2 % (%3 mm): EWD %4° (Höhenleitwerk trägt mit); so stellen die Exporte es ein.</source>
        <translation>For CL %1 with the CG at %2 % (%3 mm): decalage %4° (the tailplane carries load); the exports set it so.</translation>
    </message>
    <message>
        <source>Ergebnisblatt (Handformeln): Schwerpunkt, EWD, Stabilitätsmaß</source>
        <translation>Result sheet (hand formulas): CG, decalage, static margin</translation>
    </message>
    <message>
        <source>Stabilitätsmaß</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>trimmt bei ca</source>
        <translation>trims at CL</translation>
    </message>
    <message>
        <source>Schränkung Endrippe für ca %1 (Wirbelgitter) [°]</source>
        <translation>Tip twist for CL %1 (vortex lattice) [°]</translation>
    </message>
    <message>
        <source>Panknin: Schränkung aerodynamisch [°]</source>
        <translation>Panknin: aerodynamic twist [°]</translation>
    </message>
    <message>
        <source>Panknin: Schränkung geometrisch [°]</source>
        <translation>Panknin: geometric twist [°]</translation>
    </message>
    <message>
        <source>Schränkung linear über die Spannweite bis zur Endrippe, Profile wie eingetragen; Panknin aus den Profilen von Wurzel und Endrippe, Pfeilung der t/4-Linie %1°.</source>
        <translation>Twist linear along the span to the tip, airfoils as entered; Panknin from the root and tip airfoils, quarter-chord sweep %1°.</translation>
    </message>
    <message>
        <source>Wirbelgitter: Neutralpunkt %1 mm hinter der Nasenleiste der Wurzelrippe, mittlere Flächentiefe %2 mm</source>
        <translation>Vortex lattice: neutral point %1 mm behind the root rib&apos;s leading edge, mean aerodynamic chord %2 mm</translation>
    </message>
    <message>
        <source>Flügel: Nullauftriebswinkel %1° (an der Wurzelrippe), cm0 %2 (um seinen Neutralpunkt)</source>
        <translation>Wing: zero-lift angle %1° (at the root rib), cm0 %2 (about its neutral point)</translation>
    </message>
    <message>
        <source>Höhenleitwerk %1 mm über der Flügelebene</source>
        <translation>tailplane %1 mm above the wing plane</translation>
    </message>
    <message>
        <source>lµ %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>NP Flügel %1</source>
        <translation>NP wing %1</translation>
    </message>
    <message>
        <source>SP %1 % %2</source>
        <translation>CG %1 % %2</translation>
    </message>
    <message>
        <source>! SP %1 %2 % %3</source>
        <translation>! CG %1 %2 % %3</translation>
    </message>
    <message>
        <source>Ansicht von vorn</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Schwerpunkt %1 für %2 % (%3 mm): </source>
        <translation>CG %1 for %2 % (%3 mm): </translation>
    </message>
    <message>
        <source>aus dem Neutralpunkt des Flügels</source>
        <translation>from the wing&apos;s neutral point</translation>
    </message>
    <message>
        <source>liegt %1 % der mittleren Flächentiefe hinter dem Neutralpunkt des Wirbelgitters – das Modell wäre dort %2.</source>
        <translation>lies %1 % of the MAC behind the vortex lattice&apos;s neutral point – the model would be %2 there.</translation>
    </message>
    <message>
        <source>nach dem Wirbelgitter nur %1 % statt %2 % Stabilitätsmaß – das Modell wäre dort %3.</source>
        <translation>by the vortex lattice only %1 % static margin instead of %2 % – the model would be %3 there.</translation>
    </message>
    <message>
        <source>V-Form %1</source>
        <translation>dihedral %1</translation>
    </message>
    <message>
        <source>V-Leitwerk %1°</source>
        <translation>V-tail %1°</translation>
    </message>
    <message>
        <source>Abgewickelt: jedes Trapez flach wie auf dem Baubrett – %1</source>
        <translation>Laid flat: each panel as on the building board – %1</translation>
    </message>
    <message>
        <source>Das Modell hat kein Höhenleitwerk</source>
        <translation>The model has no tailplane</translation>
    </message>
    <message>
        <source>V-Leitwerk %1°: wirksame Höhenleitwerksfläche %2 dm²</source>
        <translation>V-tail %1°: effective tailplane area %2 dm²</translation>
    </message>
    <message>
        <source>Die Wirbelgitterrechnung ergibt für diesen Grundriss kein Ergebnis; bitte die Maße prüfen.</source>
        <translation>The vortex lattice gives no result for this planform; please check the dimensions.</translation>
    </message>
    <message>
        <source>Wirbelgitter %1: 1 bis %2 Streifen je Halbspannweite, 1 bis %3 Felder in Flugrichtung und höchstens %4 Felder je Hälfte sind möglich.</source>
        <translation>Vortex lattice %1: 1 to %2 strips per half span, 1 to %3 panels chordwise and at most %4 panels per half are possible.</translation>
    </message>
    <message>
        <source>Die Höhe des Höhenleitwerks über der Flügelebene ist ungültig.</source>
        <translation>The height of the tailplane above the wing plane is not valid.</translation>
    </message>
    <message>
        <source>Die V-Form eines Flügeltrapezes %1.</source>
        <translation>The dihedral of a wing panel %1.</translation>
    </message>
    <message>
        <source>Der V-Winkel des Höhenleitwerks %1.</source>
        <translation>The V-tail angle %1.</translation>
    </message>
    <message>
        <source>mehr als ±%1° Schränkung nötig</source>
        <translation>more than ±%1° of twist needed</translation>
    </message>
    <message>
        <source>trimmt nicht mit positivem Auftrieb: mehr Schränkung oder ein Profil mit S-Schlag</source>
        <translation>does not trim at positive lift: more washout or a reflexed airfoil</translation>
    </message>
    <message>
        <source>trimmt erst über ca %1, wo kein Modell fliegt: weniger Schränkung oder ein Profil mit weniger S-Schlag</source>
        <translation>trims only above CL %1, where no model flies: less washout or an airfoil with less reflex</translation>
    </message>
    <message>
        <source>ein ungepfeilter Flügel lässt sich durch Schränkung nicht trimmen</source>
        <translation>an unswept wing cannot be trimmed by twist</translation>
    </message>
    <message>
        <source>Panknins Formel gilt nur für gepfeilte Flügel</source>
        <translation>Panknin&apos;s formula holds for swept wings only</translation>
    </message>
    <message>
        <source>Die Werte der Flügelstationen passen nicht zum Grundriss.</source>
        <translation>The wing stations&apos; values do not fit the planform.</translation>
    </message>
    <message>
        <source>Schränkung, cm0 und a0 der Flügelstationen müssen Zahlen sein.</source>
        <translation>Twist, cm0 and a0 of the wing stations must be numbers.</translation>
    </message>
    <message>
        <source>Das Ziel-ca muss größer als 0 sein.</source>
        <translation>The target CL must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Profildatei enthält zu viele Punkte</source>
        <translation>The airfoil file holds too many points</translation>
    </message>
    <message>
        <source>Bei Re %1 ist das S-Schlag-Profil kopflastiger, als seine Form sagt (cm0 %2 statt %3): ein Nurflügel braucht dafür mehr Schränkung oder einen höheren Ausschlag nach oben, als die Profilgeometrie ergibt; seine Einstellung ist ein Anfangswert für den Flug.</source>
        <translation>At Re %1 the reflexed airfoil is more nose-down than its shape says (cm0 %2 instead of %3): a flying wing needs more washout or more up-elevon than the airfoil geometry gives; its set-up is a starting point for the flying field.</translation>
    </message>
    <message>
        <source>XFOIL konvergiert für dieses Profil bei Re %1 nicht</source>
        <translation>XFOIL does not converge for this airfoil at Re %1</translation>
    </message>
    <message>
        <source>Reynoldszahl oder Ncrit außerhalb dessen, was XFOIL rechnet</source>
        <translation>Reynolds number or Ncrit outside what XFOIL computes</translation>
    </message>
    <message>
        <source>Kein Arbeitsordner für XFOIL</source>
        <translation>No working folder for XFOIL</translation>
    </message>
    <message>
        <source>XFOIL ist nicht installiert (Debian-Paket xfoil); es bleiben die Werte der Profilgeometrie</source>
        <translation>XFOIL is not installed (Debian package xfoil); the values of the airfoil geometry stay</translation>
    </message>
    <message>
        <source>XFOIL ließ sich nicht starten</source>
        <translation>XFOIL could not be started</translation>
    </message>
    <message>
        <source>XFOIL hat nach %1 s nicht geantwortet und wurde beendet</source>
        <translation>XFOIL did not answer within %1 s and was stopped</translation>
    </message>
    <message>
        <source>XFOIL ist abgestürzt (Signal %1)</source>
        <translation>XFOIL crashed (signal %1)</translation>
    </message>
    <message>
        <source>XFOIL wurde abgebrochen</source>
        <translation>XFOIL was cancelled</translation>
    </message>
    <message>
        <source>AVL-Geometrie(*.avl)|*.avl|XFLR5-Flugzeug(*.xml)|*.xml</source>
        <translation>AVL geometry(*.avl)|*.avl|XFLR5 plane(*.xml)|*.xml</translation>
    </message>
    <message>
        <source>Trimmora berechnet Schwerpunkt und Einstellwinkeldifferenz von Flugmodellen.</source>
        <translation>Trimmora computes the CG and decalage of model aircraft.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Sprache des Fensters: de oder en.</source>
        <translation>Language of the window: de or en.</translation>
    </message>
    <message>
        <source>sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>modelldatei</source>
        <translation>modelfile</translation>
    </message>
    <message>
        <source>Modelldatei (.dam oder .trimmora), die beim Start geöffnet wird.</source>
        <translation>Model file (.dam or .trimmora) to open at start.</translation>
    </message>
    <message>
        <source>[modelldatei]</source>
        <translation>[modelfile]</translation>
    </message>
    <message>
        <source>Aufruf: trimmora [--lang de|en] [modelldatei] | --help | --version</source>
        <translation>Usage: trimmora [--lang de|en] [modelfile] | --help | --version</translation>
    </message>
    <message>
        <source>Nur eine Modelldatei kann angegeben werden.
</source>
        <translation>Only one model file can be given.
</translation>
    </message>
    <message>
        <source>--lang kennt nur de und en, nicht &quot;%1&quot;.
</source>
        <translation>--lang takes only de or en, not &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Teil</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Teil:</source>
        <translation>Part:</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Drucker wählen…</source>
        <translation>Choose printer…</translation>
    </message>
    <message>
        <source>Drucker:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Seitenzahl</source>
        <translation>Page count</translation>
    </message>
    <message>
        <source>Seiten:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>PDF-Datei %1</source>
        <translation>PDF file %1</translation>
    </message>
    <message>
        <source>Drucker wählen</source>
        <translation>Choose printer</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>DXF-Zeichnung (*.dxf)</source>
        <translation>DXF drawing (*.dxf)</translation>
    </message>
    <message>
        <source>: XFOIL rechnet …</source>
        <translation>: XFOIL is computing …</translation>
    </message>
    <message>
        <source> Es bleiben die gespeicherten Werte.</source>
        <translation> The stored values stay.</translation>
    </message>
    <message>
        <source>: dünn </source>
        <translation>: thin </translation>
    </message>
    <message>
        <source>; viskos </source>
        <translation>; viscous </translation>
    </message>
    <message>
        <source>XFOIL ist nicht installiert; es gelten die Werte der Profilgeometrie. Mit „sudo apt install xfoil“ rechnet Trimmora jedes Profil bei der Reynoldszahl seiner Station.</source>
        <translation>XFOIL is not installed; the values of the airfoil geometry hold. With “sudo apt install xfoil” Trimmora computes each airfoil at the Reynolds number of its station.</translation>
    </message>
    <message>
        <source>Die Anzahl der Trapeze muss eine ganze Zahl von 1 bis %1 sein.</source>
        <translation>The number of panels must be a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>Die Spannweite der Wurzel muss 0 sein.</source>
        <translation>The root&apos;s span must be 0.</translation>
    </message>
    <message>
        <source>Die Spannweite ist zu groß.</source>
        <translation>The span is too large.</translation>
    </message>
    <message>
        <source>Die Spannweite fehlt.</source>
        <translation>The span is missing.</translation>
    </message>
    <message>
        <source>Die Spannweite muss größer als 0 sein.</source>
        <translation>The span must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Spannweite muss größer sein als bei %1.</source>
        <translation>The span must be greater than at %1.</translation>
    </message>
    <message>
        <source>Die Profiltiefe ist zu groß.</source>
        <translation>The chord is too large.</translation>
    </message>
    <message>
        <source>Die Profiltiefe muss größer als 0 sein.</source>
        <translation>The chord must be greater than 0.</translation>
    </message>
    <message>
        <source>Die Pfeilung ist zu groß.</source>
        <translation>The sweep is too large.</translation>
    </message>
    <message>
        <source>Der Abstand zum Höhenleitwerk ist zu groß.</source>
        <translation>The distance to the tailplane is too large.</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze außerhalb des Bereichs</source>
        <translation>Number of panels out of range</translation>
    </message>
    <message>
        <source>eine Reynoldszahl von 1000 bis 100000000</source>
        <translation>a Reynolds number from 1000 to 100000000</translation>
    </message>
    <message>
        <source>ein Ncrit von 0.1 bis 20</source>
        <translation>an Ncrit from 0.1 to 20</translation>
    </message>
    <message>
        <source>die Profildatei</source>
        <translation>the airfoil file</translation>
    </message>
    <message>
        <source>--ncrit gilt nur mit --re</source>
        <translation>--ncrit holds only with --re</translation>
    </message>
    <message>
        <source>Profil:                     </source>
        <translation>Airfoil:                    </translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0):      </source>
        <translation>Moment coefficient (cm0):   </translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0):   </source>
        <translation>Zero-lift angle (a0):       </translation>
    </message>
    <message>
        <source>Warnung: Fehlerhafte Profildaten ! Bitte Konventionen für Profildateien beachten.
</source>
        <translation>Warning: Faulty airfoil data! Please keep to the conventions for airfoil files.
</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Mit XFOIL bei Re %1, Ncrit %2:</source>
        <translation>With XFOIL at Re %1, Ncrit %2:</translation>
    </message>
    <message>
        <source>  Momentenbeiwert (cm0):    </source>
        <translation>  Moment coefficient (cm0): </translation>
    </message>
    <message>
        <source>  Nullauftriebswinkel (a0): </source>
        <translation>  Zero-lift angle (a0):     </translation>
    </message>
    <message>
        <source>  (%1 Punkte mit ca 0.2 bis 0.7)</source>
        <translation>  (%1 points with CL 0.2 to 0.7)</translation>
    </message>
    <message>
        <source>LAGE:GRAMM</source>
        <translation>POSITION:GRAMS</translation>
    </message>
    <message>
        <source>den Ziel-Schwerpunkt in mm</source>
        <translation>the target CG in mm</translation>
    </message>
    <message>
        <source>die Lage des Ballasts in mm</source>
        <translation>the position of the ballast in mm</translation>
    </message>
    <message>
        <source>%1 %2 fehlt</source>
        <translation>%1 %2 is missing</translation>
    </message>
    <message>
        <source>%1 erwartet LAGE:GRAMM mit Dezimalpunkt, etwa 20:850.5 (Lage in mm hinter der Nase der Wurzelrippe), nicht %2</source>
        <translation>%1 expects POSITION:GRAMS with a decimal point, such as 20:850.5 (position in mm behind the leading edge of the root rib), not %2</translation>
    </message>
    <message>
        <source>Modellname: %s  (%s)
</source>
        <translation>Model name: %s  (%s)
</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen: %s
</source>
        <translation>Error opening: %s
</translation>
    </message>
    <message>
        <source>
Auswiegen, Lagen in mm %s
</source>
        <translation>
Weighing, positions in mm %s
</translation>
    </message>
    <message>
        <source>  Vordere Auflage %10s mm, Waage %10s g
</source>
        <translation>  Front support   %10s mm, scale %10s g
</translation>
    </message>
    <message>
        <source>  Hintere Auflage %10s mm, Waage %10s g
</source>
        <translation>  Rear support    %10s mm, scale %10s g
</translation>
    </message>
    <message>
        <source>Fehler: %s
</source>
        <translation>Error: %s
</translation>
    </message>
    <message>
        <source>
Stabilitätsmaß (Neutralpunkt - Schwerpunkt), mittlere Flächentiefe %s mm
</source>
        <translation>
Static margin (neutral point - CG), mean aerodynamic chord %s mm
</translation>
    </message>
    <message>
        <source>Hinweis: %s
</source>
        <translation>Note: %s
</translation>
    </message>
    <message>
        <source>Meldung: %s
</source>
        <translation>Message: %s
</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 ist mehrfach angegeben</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 ohne Wert: erwartet %2</source>
        <translation>%1 without a value: expects %2</translation>
    </message>
    <message>
        <source>nur eine Datei, nicht auch %1</source>
        <translation>only one file, not %1 as well</translation>
    </message>
    <message>
        <source>-o DATEI fehlt: der Name der Datei, die geschrieben wird</source>
        <translation>-o FILE is missing: the name of the file that is written</translation>
    </message>
    <message>
        <source>%1 erwartet %2, nicht %3</source>
        <translation>%1 expects %2, not %3</translation>
    </message>
    <message>
        <source>%1 erwartet %2 mit Dezimalpunkt, nicht %3</source>
        <translation>%1 expects %2 with a decimal point, not %3</translation>
    </message>
    <message>
        <source>%1 hat %2 Winkel; ein Flügel hat höchstens %3 Trapeze</source>
        <translation>%1 has %2 angles; a wing has at most %3 panels</translation>
    </message>
    <message>
        <source>die Modelldatei</source>
        <translation>the model file</translation>
    </message>
    <message>
        <source>den Namen der Datei, die geschrieben wird</source>
        <translation>the name of the file that is written</translation>
    </message>
    <message>
        <source>die Höhe des Höhenleitwerks über dem Flügel in mm</source>
        <translation>the height of the tailplane above the wing in mm</translation>
    </message>
    <message>
        <source>die V-Form der Flügeltrapeze in Grad von der Wurzel aus, durch Kommas getrennt (etwa 0,3,8)</source>
        <translation>the wing panels&apos; dihedral in degrees from the root out, separated by commas (such as 0,3,8)</translation>
    </message>
    <message>
        <source>den Winkel des V-Leitwerks in Grad</source>
        <translation>the V-tail angle in degrees</translation>
    </message>
    <message>
        <source>Warnung: %s
</source>
        <translation>Warning: %s
</translation>
    </message>
    <message>
        <source>Nicht exportiert: %s
</source>
        <translation>Not exported: %s
</translation>
    </message>
    <message>
        <source>eigener Programmpfad nicht lesbar: %1</source>
        <translation>own program path cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 nicht ausführbar: %2</source>
        <translation>%1 cannot be run: %2</translation>
    </message>
    <message>
        <source>1:1 (Originalgröße)</source>
        <translation>1:1 (full size)</translation>
    </message>
    <message>
        <source>all, wing, half-wing oder tailplane</source>
        <translation>all, wing, half-wing or tailplane</translation>
    </message>
    <message>
        <source>A4, A3 oder Letter</source>
        <translation>A4, A3 or Letter</translation>
    </message>
    <message>
        <source>--scale kennt nur 1:1 (Originalgröße), nicht %1</source>
        <translation>--scale takes only 1:1 (full size), not %1</translation>
    </message>
    <message>
        <source>--part und --paper gelten nur mit --scale 1:1</source>
        <translation>--part and --paper hold only with --scale 1:1</translation>
    </message>
    <message>
        <source>Kein Grundriss: %s
</source>
        <translation>No planform: %s
</translation>
    </message>
    <message>
        <source>Plan nicht geschrieben: %s
</source>
        <translation>Plan not written: %s
</translation>
    </message>
    <message>
        <source>Der Plan in Originalgröße wird als .pdf geschrieben.</source>
        <translation>The full-size plan is written as .pdf.</translation>
    </message>
    <message>
        <source>Der Name muss auf .svg, .png, .pdf oder .dxf enden.</source>
        <translation>The name must end in .svg, .png, .pdf or .dxf.</translation>
    </message>
    <message>
        <source>Nicht geschrieben: %s
</source>
        <translation>Not written: %s
</translation>
    </message>
    <message>
        <source>Wirbelgitter: %s
</source>
        <translation>Vortex lattice: %s
</translation>
    </message>
    <message>
        <source>Grundriss nicht geschrieben: %s
</source>
        <translation>Planform not written: %s
</translation>
    </message>
    <message>
        <source>Bericht nicht geschrieben: %s
</source>
        <translation>Report not written: %s
</translation>
    </message>
    <message>
        <source>trimmora-cli report: in diesem Build nicht verfügbar (ohne Qt gebaut)
</source>
        <translation>trimmora-cli report: not available in this build (built without Qt)
</translation>
    </message>
    <message>
        <source>das Ziel-ca des Nurflügels</source>
        <translation>the flying wing&apos;s target CL</translation>
    </message>
    <message>
        <source>  Auftriebsanstieg Flügel %.3f/rad, Modell %.3f/rad</source>
        <translation>  Lift slope wing %.3f/rad, model %.3f/rad</translation>
    </message>
    <message>
        <source>, Abwindgradient %.3f</source>
        <translation>, downwash gradient %.3f</translation>
    </message>
    <message>
        <source>

Neutralpunkt des Modells, an der Wurzelrippe ab Nase in Millimeter
</source>
        <translation>

Model&apos;s neutral point, on the root rib from the leading edge in millimetres
</translation>
    </message>
    <message>
        <source>  Nurflügel: Neutralpunkt nach der Tabelle %s
</source>
        <translation>  Flying wing: neutral point by the table %s
</translation>
    </message>
    <message>
        <source>  Schwerpunkt bei %d%%: %.1f mm, bei %d%%: %.1f mm
</source>
        <translation>  CG at %d%%: %.1f mm, at %d%%: %.1f mm
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler: %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Ungültige numerische Eingabe</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 ist die Datei %2, aus der geschrieben wird; sie wird nicht überschrieben</source>
        <translation>%1 is the file %2 that is written from; it is not overwritten</translation>
    </message>
    <message>
        <source>Profildatei %1: %2; das Profil wird ohne Wölbung exportiert.</source>
        <translation>Airfoil file %1: %2; the airfoil is exported without camber.</translation>
    </message>
    <message>
        <source>Die Punkte stehen nicht in der erwarteten Reihenfolge</source>
        <translation>The points are not in the expected order</translation>
    </message>
    <message>
        <source>Profildatei %1 liegt nicht neben dem Modell; das Profil wird ohne Wölbung exportiert.</source>
        <translation>Airfoil file %1 is not beside the model; the airfoil is exported without camber.</translation>
    </message>
    <message>
        <source>Der Name muss auf .avl oder .xml enden.</source>
        <translation>The name must end in .avl or .xml.</translation>
    </message>
    <message>
        <source>Höhenleitwerk ohne Einstellwinkel exportiert (%1)</source>
        <translation>Tailplane exported without incidence (%1)</translation>
    </message>
    <message>
        <source>Im Zielordner liegt schon eine andere Datei %1; sie bleibt, wie sie ist, und AVL liest sie statt des Profils des Modells.</source>
        <translation>The target folder already holds another file %1; it stays as it is, and AVL reads it instead of the model&apos;s airfoil.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 MB und damit keine Modelldatei; ein Modell hat nur wenige Kilobyte</source>
        <translation>The file is larger than 1 MB and so no model file; a model takes only a few kilobytes</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss eine Zahl sein</source>
        <translation>&quot;%1&quot; must be a number</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss der Name einer Profildatei sein</source>
        <translation>&quot;%1&quot; must be the name of an airfoil file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Dateiname: %2</source>
        <translation>&quot;%1&quot; is no file name: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 statt &quot;thin&quot; oder &quot;viscous&quot;</source>
        <translation>&quot;%1&quot; is %2 instead of &quot;thin&quot; or &quot;viscous&quot;</translation>
    </message>
    <message>
        <source>Trapez %1</source>
        <translation>panel %1</translation>
    </message>
    <message>
        <source>Station %1: </source>
        <translation>Station %1: </translation>
    </message>
    <message>
        <source>die Schränkung der Wurzel muss 0 sein, die Datei hat %1</source>
        <translation>the root&apos;s twist must be 0, the file has %1</translation>
    </message>
    <message>
        <source>Auswiegen: </source>
        <translation>Weighing: </translation>
    </message>
    <message>
        <source>Der Schlüssel &quot;sheet&quot; mit den 29 Eingaben fehlt in der Datei</source>
        <translation>The key &quot;sheet&quot; with the 29 entries is missing from the file</translation>
    </message>
    <message>
        <source>&quot;sheet&quot; muss eine Liste von 29 Texten sein</source>
        <translation>&quot;sheet&quot; must be a list of 29 texts</translation>
    </message>
    <message>
        <source>&quot;sheet&quot; muss genau 29 Texte enthalten, die Datei hat %1</source>
        <translation>&quot;sheet&quot; must hold exactly 29 texts, the file has %1</translation>
    </message>
    <message>
        <source>Eintrag %1 von &quot;%2&quot;</source>
        <translation>Entry %1 of &quot;%2&quot;</translation>
    </message>
    <message>
        <source> ist kein Text</source>
        <translation> is no text</translation>
    </message>
    <message>
        <source> enthält einen Zeilenumbruch (CR oder LF) oder das Zeichen 0x1A, die eine Zeile der .dam-Datei nicht halten kann</source>
        <translation> holds a line break (CR or LF) or the character 0x1A, which a line of the .dam file cannot hold</translation>
    </message>
    <message>
        <source> ist %1 Zeichen lang; ein Eintrag des Blatts hat höchstens %2</source>
        <translation> is %1 characters long; an entry of the sheet has at most %2</translation>
    </message>
    <message>
        <source>&quot;wing_stations&quot; muss eine Liste von Stationen sein</source>
        <translation>&quot;wing_stations&quot; must be a list of stations</translation>
    </message>
    <message>
        <source> ist kein Objekt</source>
        <translation> is no object</translation>
    </message>
    <message>
        <source> nennt keine Station als Text</source>
        <translation> names no station as text</translation>
    </message>
    <message>
        <source>Unbekannte Station &quot;%1&quot; in &quot;wing_stations&quot;: es gibt Wurzel, Knick1, Knick2, Knick3 und Endrippe</source>
        <translation>Unknown station &quot;%1&quot; in &quot;wing_stations&quot;: there are Wurzel, Knick1, Knick2, Knick3 and Endrippe</translation>
    </message>
    <message>
        <source>In &quot;wing_stations&quot; steht die Station %1 zweimal</source>
        <translation>In &quot;wing_stations&quot; the station %1 stands twice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss eine Liste von Winkeln in Grad sein</source>
        <translation>&quot;%1&quot; must be a list of angles in degrees</translation>
    </message>
    <message>
        <source>Eintrag %1 von &quot;%2&quot; muss eine Zahl sein</source>
        <translation>Entry %1 of &quot;%2&quot; must be a number</translation>
    </message>
    <message>
        <source>&quot;balance&quot; muss ein Objekt sein</source>
        <translation>&quot;balance&quot; must be an object</translation>
    </message>
    <message>
        <source>Die Datei ist zu tief verschachtelt (mehr als %1 Ebenen)</source>
        <translation>The file is nested too deep (more than %1 levels)</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 steht zweimal im selben Objekt</source>
        <translation>The key %1 stands twice in the same object</translation>
    </message>
    <message>
        <source>Die Datei enthält ein Nullbyte (Byte %1) und ist damit kein Text</source>
        <translation>The file holds a null byte (byte %1) and so is no text</translation>
    </message>
    <message>
        <source>Die Datei ist kein UTF-8-Text: Byte %1 gehört zu keinem Zeichen</source>
        <translation>The file is no UTF-8 text: byte %1 belongs to no character</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON: Fehler bei Byte %1</source>
        <translation>The file is no valid JSON: error at byte %1</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON</source>
        <translation>The file is no valid JSON</translation>
    </message>
    <message>
        <source>Die Datei ist kein Trimmora-Modell: sie enthält kein JSON-Objekt</source>
        <translation>The file is no Trimmora model: it holds no JSON object</translation>
    </message>
    <message>
        <source>Die Datei ist kein Trimmora-Modell: der Schlüssel &quot;format&quot; fehlt</source>
        <translation>The file is no Trimmora model: the key &quot;format&quot; is missing</translation>
    </message>
    <message>
        <source>Die Datei ist kein Trimmora-Modell: ihr &quot;format&quot; ist %1 statt %2</source>
        <translation>The file is no Trimmora model: its &quot;format&quot; is %1 instead of %2</translation>
    </message>
    <message>
        <source>Der Schlüssel &quot;version&quot; fehlt in der Datei</source>
        <translation>The key &quot;version&quot; is missing from the file</translation>
    </message>
    <message>
        <source>Die Version der Datei muss eine ganze Zahl sein</source>
        <translation>The file&apos;s version must be a whole number</translation>
    </message>
    <message>
        <source>Die Datei hat Version %1 des Trimmora-Modells; dieses Programm liest die Versionen %2 und %3</source>
        <translation>The file has version %1 of the Trimmora model; this program reads versions %2 and %3</translation>
    </message>
    <message>
        <source>Eine Version %1 des Trimmora-Modells gibt es nicht</source>
        <translation>There is no version %1 of the Trimmora model</translation>
    </message>
    <message>
        <source>Ganzes Modell</source>
        <translation>Whole model</translation>
    </message>
    <message>
        <source>Halber Flügel (rechte Hälfte)</source>
        <translation>Half wing (right half)</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source> (Seite %1 von %2)</source>
        <translation> (page %1 of %2)</translation>
    </message>
    <message>
        <source>Der bedruckbare Bereich des Papiers %1 ist zu klein für den Plan in Originalgröße</source>
        <translation>The printable area of the paper %1 is too small for the full-size plan</translation>
    </message>
    <message>
        <source>Der Plan in Originalgröße bräuchte mehr als %1 Seiten %2</source>
        <translation>The full-size plan would need more than %1 pages %2</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>page</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>quer</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>Reihe</source>
        <translation>row</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>column</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>, %1 leere weggelassen</source>
        <translation>, %1 empty left out</translation>
    </message>
    <message>
        <source>Beim Drucken muss die &quot;Seitenanpassung&quot; ausgeschaltet sein (tatsächliche Größe, 100 %), sonst stimmt der Maßstab nicht. Die Prüfstrecke auf jeder Seite muss 100 mm lang sein.</source>
        <translation>When printing, &quot;fit to page&quot; must be off (actual size, 100 %), or the scale is wrong. The check bar on each page must measure 100 mm.</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht öffnen</source>
        <translation>The printer cannot be opened</translation>
    </message>
    <message>
        <source>Der Drucker nimmt keine weitere Seite an</source>
        <translation>The printer takes no further page</translation>
    </message>
    <message>
        <source>Das PNG-Bild konnte nicht erzeugt werden.</source>
        <translation>The PNG image could not be made.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat: Der Name muss auf .svg, .png, .pdf oder .dxf enden.</source>
        <translation>Unknown file format: the name must end in .svg, .png, .pdf or .dxf.</translation>
    </message>
    <message>
        <source>Der Bericht braucht eine laufende Qt-Oberfläche (QGuiApplication)</source>
        <translation>The report needs a running Qt GUI (QGuiApplication)</translation>
    </message>
    <message>
        <source>Die PDF-Seite konnte nicht erzeugt werden</source>
        <translation>The PDF page could not be made</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze: </source>
        <translation>Number of panels: </translation>
    </message>
    <message>
        <source>Momentenbeiwert</source>
        <translation>Moment coeff.</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel</source>
        <translation>Zero-lift angle</translation>
    </message>
    <message>
        <source>Hebelarm F--&gt;HLW</source>
        <translation>Tail arm W--&gt;T</translation>
    </message>
    <message>
        <source>Neutralpunkt des Modells</source>
        <translation>Model&apos;s neutral point</translation>
    </message>
    <message>
        <source>Vordere und hintere Schwerpunktlage</source>
        <translation>Forward and aft CG position</translation>
    </message>
    <message>
        <source>(Lage an der Wurzelrippe ab Nase gemessen)</source>
        <translation>(position on the root rib from the leading edge)</translation>
    </message>
    <message>
        <source>Normalmodell</source>
        <translation>Tailed model</translation>
    </message>
    <message>
        <source>Nurflügel</source>
        <translation>Flying wing</translation>
    </message>
    <message>
        <source>nach Rußow</source>
        <translation>Russow</translation>
    </message>
    <message>
        <source>SP(%1)</source>
        <translation>CG(%1)</translation>
    </message>
    <message>
        <source>Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt</source>
        <translation>Set the model up for a CG and the decalage that goes with it,</translation>
    </message>
    <message>
        <source>werden, so dass das Stabilitätsmass zwischen %1 (Hangflug) und</source>
        <translation>so that the static margin lies between %1 (slope soaring) and</translation>
    </message>
    <message>
        <source>%1 (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.</source>
        <translation>%1 (thermal soaring). Fine-tune it by test flights.</translation>
    </message>
    <message>
        <source>Das Modell sollte auf einen Schwerpunkt eingestellt werden,</source>
        <translation>Set the model up for a CG so that the static margin</translation>
    </message>
    <message>
        <source>so dass das Stabilitätsmass zwischen %1 (Hangflug) und</source>
        <translation>lies between %1 (slope soaring) and</translation>
    </message>
    <message>
        <source>Wirbelgitter (Flügel %1)</source>
        <translation>Vortex lattice (wing %1)</translation>
    </message>
    <message>
        <source>Wirbelgitter (Flügel %1, Höhenleitwerk %2, %3 mm über der Flügelebene)</source>
        <translation>Vortex lattice (wing %1, tailplane %2, %3 mm above the wing plane)</translation>
    </message>
    <message>
        <source>Zum Ändern mit Mouse anklicken</source>
        <translation>Click with the mouse to change</translation>
    </message>
    <message>
        <source>. Mit „sudo apt install xfoil“ rechnet Trimmora das Profil auch bei der Reynoldszahl des Flugs.</source>
        <translation>. With “sudo apt install xfoil” Trimmora also computes the airfoil at the Reynolds number of flight.</translation>
    </message>
    <message>
        <source>. Es bleiben die Werte der Profilgeometrie.</source>
        <translation>. The values of the airfoil geometry stay.</translation>
    </message>
    <message>
        <source>Profil %1 bei Re %2 (Fluggeschwindigkeit %3 m/s, mittlere Flügeltiefe %4 mm, Ncrit %5):

dünn, aus der Profilgeometrie: %6
viskos, von XFOIL: %7</source>
        <translation>Airfoil %1 at Re %2 (flight speed %3 m/s, mean chord %4 mm, Ncrit %5):

thin, from the airfoil geometry: %6
viscous, by XFOIL: %7</translation>
    </message>
    <message>
        <source>

Welche Werte soll das Eingabeblatt nehmen?</source>
        <translation>

Which values should the input sheet take?</translation>
    </message>
    <message>
        <source>0,1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>DXF: kein Zwischenspeicher</source>
        <translation>DXF: no buffer</translation>
    </message>
    <message>
        <source>Die Profildatei enthält weniger als zwei Punkte</source>
        <translation>The airfoil file holds fewer than two points</translation>
    </message>
    <message>
        <source>%1 ist keine Datei</source>
        <translation>%1 is no file</translation>
    </message>
    <message>
        <source> (Station %1, der Wert des Eingabeblatts)</source>
        <translation> (station %1, the value of the input sheet)</translation>
    </message>
    <message>
        <source> (Station %1)</source>
        <translation> (station %1)</translation>
    </message>
    <message>
        <source>DXF: Datei nicht anlegbar</source>
        <translation>DXF: the file cannot be made</translation>
    </message>
    <message>
        <source>Zur Zeit ist kein Standard-Drucker gewählt</source>
        <translation>No default printer is chosen at present</translation>
    </message>
    <message>
        <source>Operation auf ausgewähltem Drucker nicht verfügbar</source>
        <translation>Operation not available on the chosen printer</translation>
    </message>
    <message>
        <source>
Trimmora ohne Fenster: Modelle laden wie &quot;Öffnen&quot;, rechnen wie &quot;Rechnen&quot;
und dieselben Texte ausgeben, die das Fenster zeigt; Profile auswerten wie
&quot;Profildatei&quot;; ein gebautes Modell auswiegen wie &quot;Auswiegen&quot;.

Optionen:
  --json        Ergebnis als JSON statt als Tabelle für den Menschen
  -o DATEI      Zieldatei (report: PDF der Seite, die &quot;Drucken&quot; druckt;
                plan: Grundriss als .svg, .png, .pdf oder .dxf;
                export: Geometrie für AVL (.avl) oder XFLR5 (.xml))
  --tail-height MM
                Höhe des Höhenleitwerks über der Flügelebene für das
                Wirbelgitter (vlm, plan, export, trim; ohne Angabe die der
                .trimmora-Datei, sonst 0)
  --wing-dihedral G1,G2,...
                V-Form jedes Flügeltrapezes in Grad von der Wurzel aus
                (-45 bis 45; vlm, plan, export, trim; ohne Angabe die der
                .trimmora-Datei, sonst 0)
  --tail-v-angle G
                V-Leitwerk: jede Hälfte des Höhenleitwerks um G Grad
                hochgeklappt (-60 bis 60, 0 = eben; wie --wing-dihedral)
  --scale 1:1   plan: der Plan in Originalgröße als PDF, auf so viele Seiten
                verteilt, wie er braucht (10 mm Überlappung, Schnitt- und
                Passmarken, 100-mm-Prüfstrecke auf jeder Seite)
  --part TEIL   all (Vorgabe), wing, half-wing (rechte Hälfte) oder tailplane
  --paper PAPIER
                A4 (Vorgabe), A3 oder Letter
  --front LAGE:GRAMM, --rear LAGE:GRAMM
                balance: Lage der vorderen und der hinteren Auflage in mm
                hinter der Nase der Wurzelrippe und die Anzeige ihrer Waage
  --target MM   balance: Ziel-Schwerpunkt (ohne Angabe der der .trimmora-Datei,
                sonst Neutralpunkt des Wirbelgitters - 10 %, Nurflügel 6 %,
                der mittleren Flächentiefe)
  --ballast-at MM
                balance: Lage des Ballasts; gibt die nötige Bleimasse
  --target-ca CA
                trim: das ca, für das die Schränkung eines Nurflügels
                bemessen wird (0.05 bis 1.5; ohne Angabe das der
                .trimmora-Datei, sonst 0.3)
  --re RE       airfoil: das Profil mit XFOIL bei dieser Reynoldszahl
                (1000 bis 100000000), cm0 und a0 aus den Punkten mit ca 0.2
                bis 0.7
  --ncrit N     airfoil mit --re: Ncrit für XFOIL (Vorgabe 9)
  --lang de|en  die Sprache der Texte (ohne Angabe aus LANGUAGE, LC_ALL,
                LC_MESSAGES, LANG; Deutsch, wenn sie nicht Englisch nennen)
  --help, -h    diese Hilfe
  --version     Programmversion

Rückgabewert: 0 ohne Fehler, 1 wenn Laden, Rechnen oder Schreiben scheitert,
2 bei falschem Aufruf.

Mehr in der Handbuchseite: man trimmora-cli
</source>
        <translation>
Trimmora without a window: load models as &quot;Open&quot; does, calculate as
&quot;Calculate&quot; does and print the texts the window shows; analyse airfoils as
&quot;Airfoil file&quot; does; weigh a built model as &quot;Weighing&quot; does.

Options:
  --json        the result as JSON instead of a table for people
  -o FILE       target file (report: PDF of the page &quot;Print&quot; prints;
                plan: planform as .svg, .png, .pdf or .dxf;
                export: geometry for AVL (.avl) or XFLR5 (.xml))
  --tail-height MM
                height of the tailplane above the wing plane for the
                vortex lattice (vlm, plan, export, trim; when not given the
                .trimmora file&apos;s, else 0)
  --wing-dihedral D1,D2,...
                dihedral of each wing panel in degrees from the root out
                (-45 to 45; vlm, plan, export, trim; when not given the
                .trimmora file&apos;s, else 0)
  --tail-v-angle D
                V-tail: each half of the tailplane folded up by D degrees
                (-60 to 60, 0 = flat; as --wing-dihedral)
  --scale 1:1   plan: the full-size plan as a PDF, spread over as many pages
                as it needs (10 mm overlap, cut and registration marks,
                100 mm check bar on each page)
  --part PART   all (default), wing, half-wing (right half) or tailplane
  --paper PAPER
                A4 (default), A3 or Letter
  --front POSITION:GRAMS, --rear POSITION:GRAMS
                balance: position of the front and the rear support in mm
                behind the leading edge of the root rib and its scale&apos;s reading
  --target MM   balance: target CG (when not given the .trimmora file&apos;s,
                else the vortex lattice neutral point - 10 %, flying wing 6 %,
                of the mean aerodynamic chord)
  --ballast-at MM
                balance: position of the ballast; gives the lead needed
  --target-ca CA
                trim: the CL a flying wing&apos;s washout is sized for
                (0.05 to 1.5; when not given the .trimmora file&apos;s, else 0.3)
  --re RE       airfoil: the airfoil through XFOIL at this Reynolds number
                (1000 to 100000000), cm0 and a0 from the points with CL 0.2
                to 0.7
  --ncrit N     airfoil with --re: Ncrit for XFOIL (default 9)
  --lang de|en  the language of the texts (default: from LANGUAGE, LC_ALL,
                LC_MESSAGES, LANG; German unless that names English)
  --help, -h    this help
  --version     program version

Exit status: 0 without error, 1 when loading, calculating or writing fails,
2 for a wrong call.

More in the manual page: man trimmora-cli
</translation>
    </message>
    <message>
        <source>Aufruf:
  trimmora-cli calc [--json] MODELL
  trimmora-cli airfoil [--json] [--re RE [--ncrit N]] PROFIL.dat|.koo|.pro
  trimmora-cli report MODELL -o BERICHT.pdf
  trimmora-cli vlm [--json] [BAU] MODELL
  trimmora-cli plan MODELL -o GRUNDRISS.svg|.png|.pdf|.dxf [BAU]
  trimmora-cli plan MODELL -o PLAN.pdf --scale 1:1 [--part all|wing|half-wing|tailplane]
                    [--paper A4|A3|Letter]
  trimmora-cli export MODELL -o DATEI.avl|.xml [BAU]
  trimmora-cli balance [--json] --front LAGE:GRAMM --rear LAGE:GRAMM [--target MM]
                       [--ballast-at MM] MODELL
  trimmora-cli trim [--json] [BAU] [--target-ca CA] MODELL
BAU: [--tail-height MM] [--wing-dihedral G1,G2,...] [--tail-v-angle G]
MODELL: eine Modelldatei .dam oder .trimmora. Jede Option höchstens einmal, als --name WERT oder
--name=WERT; Zahlen mit Dezimalpunkt (etwa 150.5). --lang de|en wählt die Sprache.
</source>
        <translation>Usage:
  trimmora-cli calc [--json] MODEL
  trimmora-cli airfoil [--json] [--re RE [--ncrit N]] AIRFOIL.dat|.koo|.pro
  trimmora-cli report MODEL -o REPORT.pdf
  trimmora-cli vlm [--json] [BUILT] MODEL
  trimmora-cli plan MODEL -o PLANFORM.svg|.png|.pdf|.dxf [BUILT]
  trimmora-cli plan MODEL -o PLAN.pdf --scale 1:1 [--part all|wing|half-wing|tailplane]
                    [--paper A4|A3|Letter]
  trimmora-cli export MODEL -o FILE.avl|.xml [BUILT]
  trimmora-cli balance [--json] --front POSITION:GRAMS --rear POSITION:GRAMS [--target MM]
                       [--ballast-at MM] MODEL
  trimmora-cli trim [--json] [BUILT] [--target-ca CA] MODEL
BUILT: [--tail-height MM] [--wing-dihedral D1,D2,...] [--tail-v-angle D]
MODEL: a model file .dam or .trimmora. Each option at most once, as --name VALUE or
--name=VALUE; numbers with a decimal point (such as 150.5). --lang de|en chooses the language.
</translation>
    </message>
</context>
</TS>
