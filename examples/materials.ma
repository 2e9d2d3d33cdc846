//Maya ASCII 2017 scene
// Material balls. Back row: diffuse, glossy, glass, tinted glass and gold. Front row: universal, mix, composite and
// layered.
requires maya "2017";
requires "vantor" "1.0.0";
currentUnit -l centimeter -a degree -t film;

createNode transform -n "shot";
	setAttr ".translate" -type "double3" 0 11.9 20.4;
	setAttr ".rotate" -type "double3" -28.3 0 0;
createNode camera -n "shotShape" -p "shot";
	setAttr ".focalLength" 60;

createNode vantorSettings -n "vantorSettings";
	setAttr ".pluginVersion" 1114137;
	setAttr ".vntVersion" 8010400;
createNode vantorKernel -n "kernel";
	setAttr ".KernelType" 1;
	setAttr ".MaxSamples" 64;
connectAttr "kernel.outKernel" "vantorSettings.Kernel";
createNode transform -n "sky";
createNode vantorSunSky -n "skyShape" -p "sky";
	setAttr ".Type" 1;
	setAttr ".SunDir" -type "float3" -0.6 0.7 0.39;
	setAttr ".SunSize" 8;
connectAttr "skyShape.outEnv" "vantorSettings.Environment";

createNode polySphere -n "sphere";
	setAttr ".radius" 1;
	setAttr ".subdivisionsAxis" 64;
	setAttr ".subdivisionsHeight" 32;

// The floor, with checks for the balls to mirror and refract.
createNode vantorScaleTransform -n "tilesSize";
	setAttr ".Scale" -type "float3" 0.025 0.025 1;
createNode vantorChecksTexture -n "tiles";
connectAttr "tilesSize.outTransform" "tiles.Transform";
createNode vantorDiffuseMaterial -n "lightTile";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 17 "f" 0.42 0 0;
createNode vantorDiffuseMaterial -n "darkTile";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 17 "f" 0.25 0 0;
createNode vantorMixMaterial -n "tiling";
connectAttr "tiles.outTex" "tiling.Amount";
connectAttr "lightTile.outMaterial" "tiling.Material1";
connectAttr "darkTile.outMaterial" "tiling.Material2";
createNode polyPlane -n "plane";
	setAttr ".width" 80;
	setAttr ".height" 80;
createNode transform -n "floor";
createNode mesh -n "floorShape" -p "floor";
connectAttr "plane.output" "floorShape.inMesh";
createNode shadingEngine -n "tilingSG";
connectAttr "tiling.outColor" "tilingSG.surfaceShader";
connectAttr "floorShape.instObjGroups" "tilingSG.dagSetMembers" -na;

// Diffuse: unglazed clay.
createNode vantorDiffuseMaterial -n "clay";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.45 0.15 0.07;
createNode transform -n "clayBall";
	setAttr ".translate" -type "double3" -5.4 1 -2;
createNode mesh -n "clayBallShape" -p "clayBall";
connectAttr "sphere.output" "clayBallShape.inMesh";
createNode shadingEngine -n "claySG";
connectAttr "clay.outColor" "claySG.surfaceShader";
connectAttr "clayBallShape.instObjGroups" "claySG.dagSetMembers" -na;

// Glossy: plastic.
createNode vantorGlossyMaterial -n "plastic";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.03 0.14 0.6;
	setAttr ".Specular" -type "vantorTextureData" "t" 17 "f" 1 0 0;
	setAttr ".Index" 1.5;
createNode transform -n "plasticBall";
	setAttr ".translate" -type "double3" -2.7 1 -2;
createNode mesh -n "plasticBallShape" -p "plasticBall";
connectAttr "sphere.output" "plasticBallShape.inMesh";
createNode shadingEngine -n "plasticSG";
connectAttr "plastic.outColor" "plasticSG.surfaceShader";
connectAttr "plasticBallShape.instObjGroups" "plasticSG.dagSetMembers" -na;

// Specular: clear glass.
createNode vantorSpecularMaterial -n "glass";
	setAttr ".Reflection" -type "vantorTextureData" "t" 17 "f" 1 0 0;
	setAttr ".Transmission" -type "vantorTextureData" "t" 17 "f" 1 0 0;
createNode transform -n "glassBall";
	setAttr ".translate" -type "double3" 0 1 -2;
createNode mesh -n "glassBallShape" -p "glassBall";
connectAttr "sphere.output" "glassBallShape.inMesh";
createNode shadingEngine -n "glassSG";
connectAttr "glass.outColor" "glassSG.surfaceShader";
connectAttr "glassBallShape.instObjGroups" "glassSG.dagSetMembers" -na;

// Specular with a medium: glass that is greener where it is thicker.
createNode vantorAbsorptionMedium -n "tint";
	setAttr ".Absorption" -type "vantorTextureData" "t" 18 "f" 0.1 0.9 0.2;
	setAttr ".Scale" 1;
createNode vantorSpecularMaterial -n "bottle";
	setAttr ".Reflection" -type "vantorTextureData" "t" 17 "f" 1 0 0;
	setAttr ".Transmission" -type "vantorTextureData" "t" 17 "f" 1 0 0;
connectAttr "tint.outMedium" "bottle.Medium";
createNode transform -n "bottleBall";
	setAttr ".translate" -type "double3" 2.7 1 -2;
createNode mesh -n "bottleBallShape" -p "bottleBall";
connectAttr "sphere.output" "bottleBallShape.inMesh";
createNode shadingEngine -n "bottleSG";
connectAttr "bottle.outColor" "bottleSG.surfaceShader";
connectAttr "bottleBallShape.instObjGroups" "bottleSG.dagSetMembers" -na;

// Metallic: gold.
createNode vantorMetallicMaterial -n "gold";
	setAttr ".Specular" -type "vantorTextureData" "t" 18 "f" 1 0.71 0.29;
	setAttr ".Roughness" -type "vantorTextureData" "t" 17 "f" 0.15 0 0;
createNode transform -n "goldBall";
	setAttr ".translate" -type "double3" 5.4 1 -2;
createNode mesh -n "goldBallShape" -p "goldBall";
connectAttr "sphere.output" "goldBallShape.inMesh";
createNode shadingEngine -n "goldSG";
connectAttr "gold.outColor" "goldSG.surfaceShader";
connectAttr "goldBallShape.instObjGroups" "goldSG.dagSetMembers" -na;

// Universal: metallic paint under a clear coat.
createNode vantorUniversalMaterial -n "carPaint";
	setAttr ".Albedo" -type "vantorTextureData" "t" 18 "f" 0.6 0.02 0.03;
	setAttr ".Metallic" -type "vantorTextureData" "t" 17 "f" 0.8 0 0;
	setAttr ".Roughness" -type "vantorTextureData" "t" 17 "f" 0.45 0 0;
	setAttr ".Coating" -type "vantorTextureData" "t" 17 "f" 1 0 0;
createNode transform -n "carPaintBall";
	setAttr ".translate" -type "double3" -4.05 1 2.2;
createNode mesh -n "carPaintBallShape" -p "carPaintBall";
connectAttr "sphere.output" "carPaintBallShape.inMesh";
createNode shadingEngine -n "carPaintSG";
connectAttr "carPaint.outColor" "carPaintSG.surfaceShader";
connectAttr "carPaintBallShape.instObjGroups" "carPaintSG.dagSetMembers" -na;

// Mix: clay and gold, in checks.
createNode vantorScaleTransform -n "squaresSize";
	setAttr ".Scale" -type "float3" 0.2 0.4 1;
createNode vantorChecksTexture -n "squares";
connectAttr "squaresSize.outTransform" "squares.Transform";
createNode vantorMixMaterial -n "inlay";
connectAttr "squares.outTex" "inlay.Amount";
connectAttr "clay.outMaterial" "inlay.Material1";
connectAttr "gold.outMaterial" "inlay.Material2";
createNode transform -n "inlayBall";
	setAttr ".translate" -type "double3" -1.35 1 2.2;
createNode mesh -n "inlayBallShape" -p "inlayBall";
connectAttr "sphere.output" "inlayBallShape.inMesh";
createNode shadingEngine -n "inlaySG";
connectAttr "inlay.outColor" "inlaySG.surfaceShader";
connectAttr "inlayBallShape.instObjGroups" "inlaySG.dagSetMembers" -na;

// Composite: steel, with patches of clay on top.
createNode vantorMetallicMaterial -n "steel";
	setAttr ".Specular" -type "vantorTextureData" "t" 17 "f" 0.7 0 0;
createNode vantorScaleTransform -n "patchSize";
	setAttr ".Scale" -type "float3" 0.2 0.4 1;
createNode vantorNoiseTexture -n "patches";
	setAttr ".Contrast" 20;
connectAttr "patchSize.outTransform" "patches.Transform";
createNode vantorCompositeMaterial -n "muddySteel";
connectAttr "steel.outMaterial" "muddySteel.materialsList[0].Material";
connectAttr "clay.outMaterial" "muddySteel.materialsList[1].Material";
connectAttr "patches.outTex" "muddySteel.materialsList[1].MaterialMask";
createNode transform -n "muddySteelBall";
	setAttr ".translate" -type "double3" 1.35 1 2.2;
createNode mesh -n "muddySteelBallShape" -p "muddySteelBall";
connectAttr "sphere.output" "muddySteelBallShape.inMesh";
createNode shadingEngine -n "muddySteelSG";
connectAttr "muddySteel.outColor" "muddySteelSG.surfaceShader";
connectAttr "muddySteelBallShape.instObjGroups" "muddySteelSG.dagSetMembers" -na;

// Layered: the same clay, glazed.
createNode vantorMaterialLayerSpecular -n "glaze";
	setAttr ".Roughness" -type "vantorTextureData" "t" 17 "f" 0.05 0 0;
createNode vantorLayeredMaterial -n "pottery";
connectAttr "clay.outMaterial" "pottery.Material1";
connectAttr "glaze.outMatLayer" "pottery.layersList[0].MaterialLayer";
createNode transform -n "potteryBall";
	setAttr ".translate" -type "double3" 4.05 1 2.2;
createNode mesh -n "potteryBallShape" -p "potteryBall";
connectAttr "sphere.output" "potteryBallShape.inMesh";
createNode shadingEngine -n "potterySG";
connectAttr "pottery.outColor" "potterySG.surfaceShader";
connectAttr "potteryBallShape.instObjGroups" "potterySG.dagSetMembers" -na;

setAttr ":perspShape.renderable" no;
select -ne :defaultRenderGlobals;
	setAttr ".currentRenderer" -type "string" "VantorRender";
	setAttr ".imageFormat" 32;
select -ne :defaultResolution;
	setAttr ".width" 960;
	setAttr ".height" 400;
	setAttr ".deviceAspectRatio" 2.4;
